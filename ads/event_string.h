// Names of the ad layer's custom events; each value is the constant's own name, except
// `splash_ready_value`, the ready value the set-up report carries.
#pragma once

#include <string_view>

namespace game {

// Compile-time names handed to the event reporting calls, plus one ready value. Each view points
// at a string literal, so it stays valid for the whole run and costs nothing to copy. The literal
// is what gets passed on: renaming a constant leaves the event name unchanged, while editing its
// literal changes it.
struct EventString {
    static constexpr std::string_view popup_page = "popup_page";
    static constexpr std::string_view popup_native_show = "popup_native_show";
    static constexpr std::string_view popup_native_clk = "popup_native_clk";
    static constexpr std::string_view popup_rv_button_show = "popup_rv_button_show";
    static constexpr std::string_view popup_rv_button_clk = "popup_rv_button_clk";
    static constexpr std::string_view popup_rv_play = "popup_rv_play";
    static constexpr std::string_view popup_rv_finished = "popup_rv_finished";
    // The numbered groups differ in length: scenario_native runs from 1 to 4, scenario_inter from
    // 1 to 5 and scenario_rv from 1 to 6, so a suffix that exists in one group may not exist in
    // another.
    static constexpr std::string_view scenario_native_1 = "scenario_native_1";
    static constexpr std::string_view scenario_native_2 = "scenario_native_2";
    static constexpr std::string_view scenario_native_3 = "scenario_native_3";
    static constexpr std::string_view scenario_native_4 = "scenario_native_4";
    static constexpr std::string_view scenario_inter_1 = "scenario_inter_1";
    static constexpr std::string_view scenario_inter_2 = "scenario_inter_2";
    static constexpr std::string_view scenario_inter_3 = "scenario_inter_3";
    static constexpr std::string_view scenario_inter_4 = "scenario_inter_4";
    static constexpr std::string_view scenario_inter_5 = "scenario_inter_5";
    static constexpr std::string_view scenario_rv_1 = "scenario_rv_1";
    static constexpr std::string_view scenario_rv_2 = "scenario_rv_2";
    static constexpr std::string_view scenario_rv_3 = "scenario_rv_3";
    static constexpr std::string_view scenario_rv_4 = "scenario_rv_4";
    static constexpr std::string_view scenario_rv_5 = "scenario_rv_5";
    static constexpr std::string_view scenario_rv_6 = "scenario_rv_6";
    static constexpr std::string_view sub_level = "sub_level";
    static constexpr std::string_view level = "level";
    static constexpr std::string_view level_completed = "level_completed";
    static constexpr std::string_view level_result = "level_result";
    static constexpr std::string_view click_next_level = "click_next_level";
    static constexpr std::string_view click_result = "click_result";
    // QVAdInnerCore::initOrvantaSDK reports this before it creates any listener record.
    static constexpr std::string_view scenario_splash_cool = "scenario_splash_cool";
    static constexpr std::string_view scenario_splash_warm = "scenario_splash_warm";
    // Text rather than a number, because it goes through Util::readyDic and Util::contentJson into
    // the body of the splash report.
    static constexpr std::string_view splash_ready_value = "-1";
};

}  // namespace game
