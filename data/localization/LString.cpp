/*
 * Loads text dictionaries by fixed name; the language must be set first, as it picks their folder.
 */
#include "data/localization/LString.h"

#include "data/localization/LocalizedDict.h"

void LString::Load_ScriptText() { LocalizedDict::Ins().Load("ScriptText"); }

void LString::Load_DorviText() { LocalizedDict::Ins().Load("DorviText"); }

void LString::Load_UIPrefabText() { LocalizedDict::Ins().Load("UIPrefabText"); }
