#include "dralstat/paged_report.h"

#include <fmt/format.h>

namespace stats {

namespace {

// The heading and the blank line under it.
constexpr std::size_t kHeadingLines = 2;

}  // namespace

std::string PageHeading(const PagedReport& paging, int page) {
  const std::string left = "Season report, printed " + paging.made;
  const std::string right = fmt::format("Page {}", page);
  // A column short of the width, so that the form feed before it keeps it within a printer's line.
  const std::size_t width = paging.width - 1;
  const std::size_t room = width > left.size() + right.size() ? width - left.size() - right.size() : 1;
  return left + std::string(room, ' ') + right;
}

LineSink PagedLines(std::shared_ptr<PagedReport> paging, LineSink sink) {
  auto onPage = std::make_shared<std::size_t>(kPageLines);
  return [paging = std::move(paging), sink = std::move(sink), onPage](std::string_view line) {
    if (*onPage == kPageLines) {
      ++paging->pages;
      const std::string heading = PageHeading(*paging, paging->pages);
      sink(paging->pages == 1 ? heading : "\f" + heading);
      sink("");
      *onPage = kHeadingLines;
    }
    sink(line);
    ++*onPage;
  };
}

}  // namespace stats
