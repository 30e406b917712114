#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "UiTest.h"

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/Screen.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/UiShaders.h"

namespace mesh_test {

// A fresh engine on a 160 x 120 screen covered by a canvas of one unit per pixel, stepped at 60
// frames a second.
class MeshTest : public testing::Test {
protected:
    MeshTest() {
        engine::gui::Screen::SetSize(160, 120);
        engine::render::UiShaders::Register();
        engine::gui::CanvasScaling scaling;
        scaling.mode = engine::gui::CanvasScaling::Mode::ConstantPixelSize;
        canvas_->SetScaling(scaling);
    }

    // A component on a child of the canvas with a rectangle of the given size, centred on the screen.
    template <class T>
    T& Make(const std::string& name, engine::Vec2 size = {100, 100}) {
        engine::SceneObject* object = engine::SceneObject::Create(name, &canvas_->Owner());
        object->AddComponent<engine::gui::LayoutRect>()->SetSizeDelta(size);
        return *object->AddComponent<T>();
    }

    // Steps a frame and draws the UI over black.
    engine::render::FrameBuffer Render() {
        runner_.Frames(1);
        engine::render::FrameBuffer frame(160, 120);
        engine::render::SceneRenderer::Render(frame);
        return frame;
    }
    // A pixel counted from the bottom-left, as screen points are.
    static engine::gui::Color32 At(const engine::render::FrameBuffer& frame, int x, int y) {
        return frame.Pixel(x, frame.Height() - 1 - y);
    }

    engine::Engine engine_{testing_support::FakeClockOptions()};
    engine::HeadlessRunner runner_{engine_, 1.0f / 60.0f};
    engine::gui::Canvas* canvas_ = engine::SceneObject::Create("Canvas")->AddComponent<engine::gui::Canvas>();
};

}  // namespace mesh_test
