/*
 * Splits the occurrence records of wrd_08.txt by group. One pass puts each record whose page
 * belongs to a group into that page's bucket and drops records of ungrouped pages. Then, group by
 * group, the buckets are written in the page order of group_search_[G].txt to wrd_11_[G].txt (page
 * first), wrd_13_[G].txt (word id first) and the shared wrd_15.txt. After that, the sort tool
 * turns the first two files into wrd_12_ and wrd_14_.
 */
#include "pages/group_word_files.h"

#include <string>

#include "pages/file_names.h"
#include "pages/page_buckets.h"
#include "platform/bytes.h"
#include "platform/record_file.h"

namespace docbase {
namespace {

// The default is 32 MiB of buffered occurrence records.
constexpr std::size_t kOccurrenceBuffer = std::size_t{32} << 20;

// Fields of the wrd_08.txt records.
enum Wrd08 : std::size_t { kWordId = 1, kPage, kLine, kPosition, kWord, kWordIdAgain, kOccurrence };
// Their order in a bucket.
enum Held : std::size_t {
  // These index PageBuckets::Values. The page is left out because each bucket already belongs to
  // one page.
  kHeldWordId,
  kHeldLine,
  kHeldPosition,
  kHeldWord,
  kHeldWordIdAgain,
  kHeldOccurrence
};

template <typename Visit>
void for_each_group_page(const RunState& run, long long group, Visit visit) {
  RecordReader pages(run.file(group_file_name("group_search_", group)));
  std::string page;
  while (!pages.at_end()) {
    pages.read_field(page);
    visit(page);
  }
}

// One pass over wrd_08.txt: every record of a grouped page into its page's bucket.
void sort_into_buckets(RunState& run, PageBuckets& buckets) {
  // Every grouped page is registered before any record is read, since bucket_of knows only the
  // pages that were added.
  for (long long group = 1; group <= run.group_count; ++group) {
    for_each_group_page(run, group, [&](const std::string& page) { buckets.add_page(page); });
  }
  RecordReader records(run.file("wrd_08.txt"));
  // Wrd08 uses indices 1 to 7; index 0 is not read here.
  std::array<std::string, 8> record;
  PageBuckets::Values held;
  while (!records.at_end()) {
    records.read_fields(record);
    int bucket = buckets.bucket_of(record[kPage]);
    // The page is in no group.
    if (bucket == NameTable::kAbsent) continue;
    held = {record[kWordId], record[kLine],        record[kPosition],
            record[kWord],   record[kWordIdAgain], record[kOccurrence]};
    buckets.add(bucket, held);
  }
}

void write_group(RunState& run, long long group, PageBuckets& buckets, RecordWriter& all_groups) {
  // The group number is padded to five characters with blanks, so every wrd_15.txt record has a
  // field of the same width.
  std::string group_field = pad_number(group, 5, ' ');
  RecordWriter by_page(run.file(group_file_name("wrd_11_", group)));
  RecordWriter by_word(run.file(group_file_name("wrd_13_", group)));
  for_each_group_page(run, group, [&](const std::string& page) {
    buckets.for_each(buckets.bucket_of(page), [&](const PageBuckets::Values& v) {
      by_page.write_record({page, v[kHeldLine], v[kHeldPosition], v[kHeldWord], v[kHeldWordIdAgain],
                            v[kHeldOccurrence]});
      by_word.write_record({v[kHeldWordId], page, v[kHeldLine], v[kHeldPosition], v[kHeldWord],
                            v[kHeldWordIdAgain], v[kHeldOccurrence]});
      // wrd_15.txt gains the group field and leaves out the repeated word id.
      all_groups.write_record({v[kHeldWordId], group_field, page, v[kHeldLine], v[kHeldPosition],
                               v[kHeldWord], v[kHeldOccurrence]});
    });
  });
  // Both files are closed here, before the caller runs the sort tool on them.
  by_page.close();
  by_word.close();
}

// The sort tool's command for one group's file, unredirected: "sort
// wrd_11_1.txt /o wrd_12_1.txt".
std::string sort_command(std::string_view input_stem, std::string_view output_stem,
                         long long group) {
  // The tool's /o option names the output file, so the input file is kept.
  return "sort " + group_file_name(input_stem, group) + " /o " +
         group_file_name(output_stem, group);
}

}  // namespace

void write_group_word_files(RunState& run) {
  write_group_word_files(run, kOccurrenceBuffer);
}

void write_group_word_files(RunState& run, std::size_t buffer_bytes) {
  PageBuckets buckets(run, buffer_bytes);
  sort_into_buckets(run, buckets);
  RecordWriter all_groups(run.file("wrd_15.txt"));
  for (long long group = 1; group <= run.group_count; ++group) {
    write_group(run, group, buckets, all_groups);
    run.shell(sort_command("wrd_11_", "wrd_12_", group));
    run.shell(sort_command("wrd_13_", "wrd_14_", group));
  }
  all_groups.close();
}

}  // namespace docbase
