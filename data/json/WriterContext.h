#pragma once

namespace ZOdirid::Data::Json {

// One level the writer is writing: the top level (neither flag set), an array or an object.
struct WriterContext {
    // Items begun at this level.
    int Count = 0;
    bool InArray = false;
    bool InObject = false;
    // A member name has been written and its value is pending.
    bool ExpectingValue = false;
};

}  // namespace ZOdirid::Data::Json
