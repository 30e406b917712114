/*
 * Reports a saved value that fails to decipher and does nothing else: the fallback to the default
 * happens in the caller, ESData::LoadOr.
 */
#include "framework/values/ESData.h"

#include "engine/core/Log.h"

namespace UI_::Scripts::Util::Core::detail {

void ReportUnreadableEntry(std::string_view name, const ZOdirid::Security::CipherTextError& error) {
    engine::Log::Error("the saved value \"" + std::string(name) + "\" cannot be read (" + error.what() +
                       "); it starts from its default and is kept as it is until it is next set");
}

}  // namespace UI_::Scripts::Util::Core::detail
