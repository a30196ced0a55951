#pragma once
// Names for the cases of a parameterised test, taken from each case's description.
#include <cctype>
#include <string>

namespace testing_support {

// The letters and digits of the case's `what`, which gtest takes as the case's name.
struct NameByWhat {
  template <class Info>
  std::string operator()(const Info& info) const {
    std::string name;
    for (const char* c = info.param.what; *c; ++c)
      if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
  }
};

}  // namespace testing_support
