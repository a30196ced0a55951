#pragma once
// A report laid out in pages for a printer: each page opens with a heading (the date the
// printout was made on the left, "Page N" ending a column short of the width, then a blank
// line), each but the first
// with a form feed before it, and holds at most kPageLines lines in all.
#include <cstddef>
#include <memory>
#include <string>

#include "dralstat/text_report.h"

namespace stats {

inline constexpr std::size_t kPageLines = 60;

struct PagedReport {
  std::size_t width = 80;
  std::string made;  // the date the heading shows, such as 2027-01-03
  int pages = 0;     // begun so far
};

// A sink that passes each line on to sink, a page heading before the first line of each page.
LineSink PagedLines(std::shared_ptr<PagedReport> paging, LineSink sink);

// The heading of page n.
std::string PageHeading(const PagedReport& paging, int page);

}  // namespace stats
