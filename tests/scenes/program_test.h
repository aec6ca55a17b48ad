// ProgramTest: a fixture for the program's own road through its scenes, over a test world
// (`WorldTest`) or a window (`WindowTest`): the program world registered, a scripted mouse, the run
// settings fresh before and put back after, a returning player's record, the roads into the menu
// and the first match, and clicks on widgets.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/io/files.h"
#include "engine/io/player_prefs.h"
#include "engine/io/save_file_codec.h"
#include "engine/ui/rect_transform.h"
#include "meta/hud/ui_manager.h"
#include "meta/menu/main_menu_ui_manager.h"
#include "shell/kestrane.h"
#include "tests/scenes/program_world.h"
#include "tests/support/test_world.h"

namespace scenes {

template <typename Base = engine::testing::WorldTest>
class ProgramTest : public Base {
protected:
    void SetUp() override {
        ProgramWorld::ResetRunSettings();
        engine::Input::SetSource(&script);
        ProgramWorld::Register(this->world.engine());
    }
    void TearDown() override { ProgramWorld::ResetRunSettings(); }

    std::string ActiveScene() { return this->world.engine().Scenes().GetActiveScene()->name(); }

    /// A returning player's files: the record at saved level `level` with `money` coins, on the
    /// new menu.
    void SaveRecord(int level, int money) {
        engine::PlayerPrefs::SetInt("UserContent", 1);
        engine::PlayerPrefs::SetInt("NewUI", 1);
        const std::string json = R"({"UserName":"Player","Progress":{"Money":)" +
                                 std::to_string(money) + R"(,"Level":)" + std::to_string(level) +
                                 "}}";
        ASSERT_TRUE(engine::Files::WriteAtomic(this->world.dataDir() / "PlayerProgress_{0}.dat",
                                               engine::SaveFileCodec::Encode(json)));
    }
    /// The program from its start up to the menu scene with its UI manager.
    bool ReachMenu() {
        StartProgram();
        return this->world.RunUntil([&] { return ActiveScene() == "MetaScene"; }, 600) &&
               this->world.RunUntil(
                   [] { return game::MainMenuUIManager::Instance.Get() != nullptr; }, 600);
    }
    /// A new player's road into the first match, up to the moment the level has spawned.
    bool ReachMatch() {
        StartProgram();
        return this->world.RunUntil([&] { return ActiveScene() == "Game"; }, 600) &&
               this->world.RunUntil(
                   [] { return game::UIManager::singleton && game::UIManager::singleton->Level; },
                   600);
    }
    bool KickedOff() const {
        return this->world.log().Contains("Kick-off => the match clock starts");
    }
    void RunToKickOff() {
        ASSERT_TRUE(this->world.RunUntil([&] { return KickedOff(); }, 600));
    }

    /// Clicks the middle of `widget`'s rect (the canvas is the 1080 x 1920 screen at scale 1).
    template <typename WidgetRef>
    void Press(const WidgetRef& widget) {
        ASSERT_TRUE(widget && widget->gameObject()->activeInHierarchy());
        PressAt(*widget->transform());
    }
    /// Clicks the middle of the active object `name`.
    void Press(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        PressAt(*object->transform());
    }
    /// Clicks the middle of `rect`, whether its object is active or not, and steps three frames.
    void PressAt(const engine::Transform& rect) {
        script.Click(Middle(rect));
        this->world.StepFrames(3);
    }
    static engine::Vector2 Middle(const engine::Transform& rect) {
        engine::Vector3 corners[4];
        static_cast<const engine::RectTransform&>(rect).GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    engine::ScriptedInput script;

private:
    void StartProgram() {
        this->world.engine().Scenes().LoadScene(0);
        this->world.StepFrame();
    }
};

}  // namespace scenes
