#pragma once

#include "engine/gui/EventHandlers.h"

// The pointer events a button component hears, bundled: enter, down, click, up, exit.
class SMivoEventSystemsInterface : public engine::gui::PointerEnterHandler,
                                   public engine::gui::PointerDownHandler,
                                   public engine::gui::PointerClickHandler,
                                   public engine::gui::PointerUpHandler,
                                   public engine::gui::PointerExitHandler {};
