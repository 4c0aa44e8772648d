// The errors of the fee library. Each carries a message fit to show a user
// as it stands; the window adds the full stop.
#pragma once

#include <stdexcept>
#include <string>

namespace fee {

// A text that is not a number, or a number too large for long double.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value too large in magnitude for a six-byte real.
class EOverflow : public std::overflow_error {
 public:
  using std::overflow_error::overflow_error;
};

// A NaN, which a six-byte real cannot hold.
class EInvalidOp : public std::domain_error {
 public:
  using std::domain_error::domain_error;
};

// A count for which the schedule has no price.
class ENoPrice : public std::domain_error {
 public:
  using std::domain_error::domain_error;
};

}  // namespace fee
