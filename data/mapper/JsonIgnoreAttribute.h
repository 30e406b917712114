#pragma once

namespace ZOdirid::Data::Json {

// The marker of a member that the object mapper neither writes nor reads. Passed first to a
// declaration in a type's Fields function:
//   v.Field(JsonIgnoreAttribute{}, "cache", &Sample::cache);
struct JsonIgnoreAttribute {};

}  // namespace ZOdirid::Data::Json
