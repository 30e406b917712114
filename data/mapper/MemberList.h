#pragma once

#include <vector>

#include "data/mapper/MemberVisitor.h"

namespace ZOdirid::Data::Json {

// Collects what a type declares: its members, properties first and then fields, each in
// declaration order, and its implicit conversion operators. A member name declared twice throws
// std::logic_error.
class MemberList final : public MemberVisitor {
public:
    struct Conversion {
        const MappedType* from;
        ConvOp op;
    };

    explicit MemberList(const MappedType& type);

    const std::vector<MemberInfo>& Members() const { return members_; }
    const std::vector<Conversion>& Operators() const { return operators_; }

private:
    void Member(MemberInfo member) override;
    void Operator(const MappedType& from, ConvOp op) override;

    const MappedType& type_;
    std::vector<MemberInfo> members_;
    std::vector<Conversion> operators_;
};

}  // namespace ZOdirid::Data::Json
