#pragma once

#include "engine/core/TypeNames.h"
#include "ui/UIMod.h"

// The lobby's screen stack, reached through Ins while the lobby is loaded. It carries no screens yet.
class LobbyUIMod : public VUI::UIMod<LobbyUIMod> {};

FK_TYPE_NAME(LobbyUIMod, "LobbyUIMod")
