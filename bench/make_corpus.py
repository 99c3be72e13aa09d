#!/usr/bin/env python3
"""Writes deterministic synthetic corpora of UTF-8 text files.

Three shapes:
- sized corpora: words follow a Zipf distribution over a generated vocabulary
  of 40,000 words that includes non-ASCII words; lines are 5 to 16 words long,
  paragraphs are separated by empty lines, and some lines are indented;
- a large vocabulary: a given number of distinct words, each used once or
  a few times, the shortest syllable words first so that 200,000 of them fit
  in about 1.8 MB;
- many small texts: one line of Zipf-distributed words per file;
- one long text: Zipf-distributed words, all on one line or in lines of a
  given number of words (the same words in both).
"""
import argparse
import bisect
import itertools
import os
import random

SYLLABLES = ["ka", "lo", "mi", "ne", "ru", "sa", "ti", "vo", "be", "do", "fi",
             "ga", "hu", "je", "ko", "la", "ma", "no", "pe", "re", "st", "tr",
             "an", "en", "in", "on", "ar", "er", "or", "ur"]
NON_ASCII = ["čas", "šola", "življenje", "Straße", "château", "mañana", "слово",
             "книга", "время", "λέξη", "θάλασσα", "日本語", "東京", "한국어"]
PUNCTUATION = ["", "", "", "", ",", ".", ";", ":", "!", "?"]


def vocabulary(rng, size):
    words = set()
    while len(words) < size:
        words.add("".join(rng.choice(SYLLABLES) for _ in range(rng.randint(1, 5))))
    words = sorted(words)
    rng.shuffle(words)
    for i, word in enumerate(NON_ASCII):
        words.insert(20 + i * 37, word)
    return words


def zipf_cumulative(size, exponent=1.07):
    total = 0.0
    cumulative = []
    for rank in range(1, size + 1):
        total += 1.0 / rank ** exponent
        cumulative.append(total)
    return cumulative


class ZipfLines:
    """Lines of 5 to 16 Zipf-distributed words with some punctuation."""

    def __init__(self, rng, vocabulary_size=40000):
        self.rng = rng
        self.words = vocabulary(rng, vocabulary_size)
        self.cumulative = zipf_cumulative(len(self.words))
        self.total = self.cumulative[-1]

    def line(self):
        rng = self.rng
        count = rng.randint(5, 16)
        picked = [self.words[bisect.bisect_left(self.cumulative, rng.random() * self.total)]
                  for _ in range(count)]
        return " ".join(word + rng.choice(PUNCTUATION) for word in picked)


def write_corpus(folder, megabytes, files, seed=20261211):
    rng = random.Random(seed)
    lines = ZipfLines(rng)
    os.makedirs(folder, exist_ok=True)
    per_file = int(megabytes * 1_000_000) // files
    for number in range(files):
        with open(os.path.join(folder, f"book_{number:04d}.txt"), "w", encoding="utf-8",
                  newline="\r\n") as out:
            written = 0
            while written < per_file:
                line = lines.line()
                if rng.random() < 0.05:
                    line = "    " + line
                if rng.random() < 0.08:
                    line += "\n"
                out.write(line + "\n")
                written += len(line.encode("utf-8")) + 2


def shortest_syllable_words(rng, count):
    """count distinct words: every word of one, two, three... syllables in
    turn, the last length drawn at random, so the text stays short."""
    words = list(NON_ASCII[:count])
    for length in itertools.count(1):
        left = count - len(words)
        if left == 0:
            break
        if len(SYLLABLES) ** length <= left:
            words += ["".join(p) for p in itertools.product(SYLLABLES, repeat=length)]
        else:
            drawn = set()
            while len(drawn) < left:
                drawn.add("".join(rng.choice(SYLLABLES) for _ in range(length)))
            words += sorted(drawn)
    return words


def write_large_vocabulary(folder, distinct=200_000, megabytes=1.8, files=18,
                           most=3, seed=20261212):
    """Every one of distinct words once, then words drawn at random until the
    text reaches about megabytes, none more than most times. Returns the
    number of occurrences and the largest number of occurrences of a word."""
    rng = random.Random(seed)
    words = shortest_syllable_words(rng, distinct)
    uses = dict.fromkeys(words, 1)
    occurrences = list(words)
    # A word costs its bytes and a blank; line ends add about 0.1 per word.
    size = sum(len(w.encode("utf-8")) + 1.1 for w in words)
    target = megabytes * 1_000_000
    while size < target and len(occurrences) < distinct * most:
        word = rng.choice(words)
        if uses[word] < most:
            uses[word] += 1
            occurrences.append(word)
            size += len(word.encode("utf-8")) + 1.1
    rng.shuffle(occurrences)
    os.makedirs(folder, exist_ok=True)
    per_file = -(-len(occurrences) // files)
    for number in range(files):
        chunk = occurrences[number * per_file:(number + 1) * per_file]
        with open(os.path.join(folder, f"lexicon_{number:04d}.txt"), "w", encoding="utf-8",
                  newline="\r\n") as out:
            at = 0
            while at < len(chunk):
                count = rng.randint(5, 16)
                line = " ".join(chunk[at:at + count])
                at += count
                if rng.random() < 0.08:
                    line += "\n"
                out.write(line + "\n")
    return len(occurrences), max(uses.values())


def write_small_texts(folder, count, seed=20261213):
    """count texts of one line each."""
    rng = random.Random(seed)
    lines = ZipfLines(rng)
    os.makedirs(folder, exist_ok=True)
    for number in range(count):
        with open(os.path.join(folder, f"note_{number:05d}.txt"), "w", encoding="utf-8",
                  newline="\r\n") as out:
            out.write(lines.line() + "\n")


def write_long_text(folder, megabytes, words_per_line=0, seed=20261214):
    """One text of about megabytes of Zipf-distributed words: without a line
    break when words_per_line is 0, else in lines of that many words. The
    same seed gives the same words either way. Returns the words written."""
    rng = random.Random(seed)
    lines = ZipfLines(rng)
    os.makedirs(folder, exist_ok=True)
    target = int(megabytes * 1_000_000)
    size = words = 0  # size as one line: the words and a blank between each two
    with open(os.path.join(folder, "long_text.txt"), "wb") as out:
        while size < target:
            for word in lines.line().encode("utf-8").split(b" "):
                if words > 0:
                    breaks = words_per_line and words % words_per_line == 0
                    out.write(b"\r\n" if breaks else b" ")
                    size += 1
                out.write(word)
                size += len(word)
                words += 1
        out.write(b"\r\n" if words_per_line else b"")
    return words


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder")
    parser.add_argument("--megabytes", type=float, default=1)
    parser.add_argument("--files", type=int, default=10)
    parser.add_argument("--vocabulary", type=int, metavar="WORDS",
                        help="write a large vocabulary of WORDS distinct words in "
                             "--megabytes MB and --files files instead")
    parser.add_argument("--small-texts", type=int, metavar="N",
                        help="write N one-line texts instead")
    parser.add_argument("--long-text", action="store_true",
                        help="write one text of --megabytes MB, one line of words unless "
                             "--words-per-line is given, instead")
    parser.add_argument("--words-per-line", type=int, default=0,
                        help="with --long-text: break the line after every so many words")
    args = parser.parse_args()
    if args.vocabulary:
        occurrences, most = write_large_vocabulary(args.folder, args.vocabulary,
                                                   args.megabytes, args.files)
        print(f"{args.vocabulary:,} distinct words, {occurrences:,} occurrences, "
              f"at most {most} each")
    elif args.long_text:
        words = write_long_text(args.folder, args.megabytes, args.words_per_line)
        shape = (f"lines of {args.words_per_line} words" if args.words_per_line
                 else "one line without a break")
        print(f"{words:,} words, {shape}")
    elif args.small_texts:
        write_small_texts(args.folder, args.small_texts)
    else:
        write_corpus(args.folder, args.megabytes, args.files)


if __name__ == "__main__":
    main()
