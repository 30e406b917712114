#pragma once

#include <boost/multiprecision/cpp_int.hpp>

namespace UI {

// An integer of any size. Its own class (rather than a name for Boost's) so that a header can declare
// it without pulling in the big-integer library.
class BigInteger : public boost::multiprecision::cpp_int {
    using Base = boost::multiprecision::cpp_int;

public:
    using Base::Base;
    BigInteger(const Base& value) : Base(value) {}
};

}  // namespace UI
