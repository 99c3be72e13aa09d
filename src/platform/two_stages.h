#pragma once
#include <atomic>
#include <utility>

#include "platform/background_task.h"
#include "platform/handoff_queue.h"

namespace docbase {

// A pass in two stages: produce fills stretches (a type with clear()) and
// hands each one over with the function it is given, which gives back an
// emptied stretch to fill and answers false once the consumer has stopped;
// consume takes the stretches in order. Beside: the consumer runs on a
// thread of its own, three stretches in flight; otherwise each stretch is
// consumed as it is handed over. A failure on either side stops the other
// and is thrown here, the producer's first; the consumer's finish runs on
// its thread after the last stretch. The bytes out are the same either way.
template <typename Stretch, typename Produce, typename Consume, typename Finish>
void run_two_stages(bool beside, Produce produce, Consume consume, Finish finish) {
  if (!beside) {
    auto hand_over = [&consume](Stretch& stretch) {
      consume(stretch);
      stretch.clear();
      return true;
    };
    produce(hand_over);
    finish();
    return;
  }
  constexpr std::size_t kInFlight = 3;
  HandoffQueue<Stretch> filled(kInFlight);
  HandoffQueue<Stretch> emptied(kInFlight);
  for (std::size_t i = 1; i < kInFlight; ++i)
    emptied.push(Stretch());
  // Set on a failure of either side: what waits in the queues is not
  // consumed then, and the consumer does not finish.
  std::atomic<bool> stopped{false};
  auto stop = [&] {
    stopped = true;
    filled.close();
    emptied.close();
  };
  BackgroundTask consumer([&] {
    try {
      Stretch stretch;
      while (!stopped && filled.pop(stretch)) {
        consume(stretch);
        stretch.clear();
        emptied.push(std::move(stretch));
      }
      if (!stopped) finish();
    } catch (...) {
      stop();
      throw;
    }
  });
  try {
    auto hand_over = [&](Stretch& stretch) {
      return filled.push(std::move(stretch)) && emptied.pop(stretch);
    };
    produce(hand_over);
    filled.close();
  } catch (...) {
    stop();
    throw;  // the consumer is waited for as it goes; what it threw is dropped
  }
  consumer.join();
}

}  // namespace docbase
