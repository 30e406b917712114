/*
 * Runs a type's declarations once, at construction, and keeps what they report back through the
 * two overrides.
 */
#include "data/mapper/MemberList.h"

#include <algorithm>
#include <stdexcept>

namespace ZOdirid::Data::Json {

MemberList::MemberList(const MappedType& type) : type_(type) {
    type.Describe(*this);
    // A stable partition keeps declaration order inside both groups: field a, property P, field b
    // become P, a, b.
    std::stable_partition(members_.begin(), members_.end(), [](const MemberInfo& m) { return !m.is_field; });
}

void MemberList::Member(MemberInfo member) {
    for (const MemberInfo& declared : members_)
        if (declared.name == member.name)
            throw std::logic_error("The type " + type_.Name() + " declares the member \"" + member.name + "\" twice");
    members_.push_back(std::move(member));
}

void MemberList::Operator(const MappedType& from, ConvOp op) { operators_.push_back({&from, std::move(op)}); }

}  // namespace ZOdirid::Data::Json
