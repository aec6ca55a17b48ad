/*
 * Tests the localization set-up from settings asset to text lookup. Initialize validates the
 * settings and fills a static table keyed by primary-language text, while Localize hands its input
 * back unchanged whatever that table holds. Further tests cover the mapping of system locales to
 * language codes, the initializer component that applies it, and the label components that remove
 * themselves. Language and table are static, so the fixture clears them before each test.
 */
#include "shell/quellon_localizer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "shell/localize_on_spawn.h"
#include "shell/not_supported_error.h"
#include "shell/quellon_localization_initializer.h"
#include "shell/quellon_localization_settings.h"
#include "shell/scene_localizer.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

class QuellonLocalizerTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        settings->Localize = true;
        settings->PrimaryLanguage = "en";
        settings->SupportedLanguages = "en,fr,de";
        settings->Dictionary = R"([{"en":"Play","fr":"Jouer"}])";
        // The registered asset is this same shared object, so tests can edit its fields later
        // without registering it again.
        Resources::Register("QuellonLocalizationSettings", settings);
        QuellonLocalizer::_currentLanguage.reset();
        QuellonLocalizer::_texts.clear();
    }
    // Turns a thrown error into its message, with an empty string meaning that Initialize
    // succeeded.
    std::string InitializeError() {
        try {
            QuellonLocalizer::Initialize();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    std::shared_ptr<QuellonLocalizationSettings> settings =
        std::make_shared<QuellonLocalizationSettings>();
};

TEST_F(QuellonLocalizerTest, LocalizeReturnsTheTextAsWritten) {
    QuellonLocalizer::SetCurrentLanguage("fr");
    QuellonLocalizer::Initialize();
    EXPECT_EQ(QuellonLocalizer::Localize("No Internet Connection"), "No Internet Connection");
    // The dictionary has "Jouer" for this text and the language is French, yet the original comes
    // back.
    EXPECT_EQ(QuellonLocalizer::Localize("Play"), "Play");
    EXPECT_EQ(QuellonLocalizer::Localize(""), "");
    EXPECT_EQ(QuellonLocalizer::GetCurrentLanguage(), "fr");
}

TEST_F(QuellonLocalizerTest, SupportedLanguagesAreLowerCasedTrimmedAndNeverEmpty) {
    // Splitting at commas gives six pieces; the empty one and the blank one are dropped, and the
    // other four are trimmed and lower-cased.
    settings->SupportedLanguages = " EN , Fr,,de ,  ,ZhCn";
    EXPECT_EQ(settings->GetSupportedLanguages(),
              (std::vector<std::string>{"en", "fr", "de", "zhcn"}));
    settings->SupportedLanguages = "";
    EXPECT_TRUE(settings->GetSupportedLanguages().empty());
}

TEST_F(QuellonLocalizerTest, SettingErrorsCarryTheirMessages) {
    // The inner catch checks the message and rethrows, so that EXPECT_THROW can still check the
    // type.
    EXPECT_THROW(
        {
            try {
                QuellonLocalizer::SetCurrentLanguage("ro");
            } catch (const NotSupportedError& error) {
                EXPECT_STREQ(error.what(), "Unsupported language");
                throw;
            }
        },
        NotSupportedError);
    EXPECT_FALSE(QuellonLocalizer::GetCurrentLanguage().has_value());

    settings->PrimaryLanguage = "EN";  // compared exactly, so upper case is not supported
    EXPECT_EQ(InitializeError(), "Primary language must be one of supported languages");
    // The primary language is still the invalid "EN" here, so getting the other message shows that
    // the dictionary is checked first.
    settings->Dictionary.reset();
    EXPECT_EQ(InitializeError(), "Quellon localization file is not found");

    settings->Localize = false;  // off: nothing is checked
    EXPECT_NO_THROW(QuellonLocalizer::SetCurrentLanguage("ro"));
    EXPECT_EQ(InitializeError(), "");
}

// Uses a world of its own rather than the fixture, which would register the asset.
TEST(QuellonLocalizationSettingsTest, AMissingAssetIsReported) {
    engine::testing::TestWorld world;
    EXPECT_THROW(
        {
            try {
                QuellonLocalizationSettings::Instance();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "Quellon Localization settings not found");
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(QuellonLocalizerTest, DictionaryKeepsTheFirstEntryOfEachPrimaryText) {
    settings->Dictionary = R"([
        {"en":"Play","fr":"Jouer","it":"Gioca"},
        {"en":"Play","fr":"Lancer"},
        {"fr":"Sans clé"},
        {"en":"Level","de":7},
        "stray"
    ])";
    QuellonLocalizer::Initialize();

    using Texts = std::map<std::string, std::string>;
    // Two entries remain. The second "Play" loses to the first, the object without "en" has no
    // key, and the bare string is no object. Within entries, "it" is dropped as unsupported and
    // the number 7 because it is not text.
    EXPECT_EQ(QuellonLocalizer::_texts.size(), 2u);
    EXPECT_EQ(QuellonLocalizer::_texts.at("Play"), (Texts{{"en", "Play"}, {"fr", "Jouer"}}));
    EXPECT_EQ(QuellonLocalizer::_texts.at("Level"), (Texts{{"en", "Level"}}));
}

TEST_F(QuellonLocalizerTest, ADictionaryThatIsNotAnArrayIsLoggedAndReadsNothing) {
    for (const char* text : {"{\"en\":\"Play\"}", "[{\"en\":", ""}) {
        // The stale entry proves that the table is emptied even when the new dictionary cannot be
        // used: an object, a truncated array or an empty text.
        QuellonLocalizer::_texts["stale"] = {};
        settings->Dictionary = text;
        EXPECT_NO_THROW(QuellonLocalizer::Initialize());
        EXPECT_TRUE(QuellonLocalizer::_texts.empty()) << text;
    }
    EXPECT_TRUE(world.log().ContainsError("not a JSON array"));
}

TEST(QuellonLocalizationInitializerTest, LanguageCodesFollowTheSystemLocale) {
    const struct {
        const char* locale;
        const char* code;
    } cases[] = {
        {"en_US.UTF-8", "en"},
        {"fr_FR", "fr"},
        {"de", "de"},
        {"id_ID", "id"},
        {"it_IT", "it"},
        {"ja_JP", "ja"},
        {"ko_KR", "ko"},
        {"pt_BR", "pt"},
        {"ru_RU", "ru"},
        {"es_ES", "es"},
        {"tr_TR.UTF-8", "tr"},
        {"zh_CN.UTF-8", "zhcn"},
        {"zh-Hans", "zhcn"},
        {"zh_TW", "zhtw"},
        {"zh-Hant-HK", "zhtw"},
        {"zh", "en"},
        {"zh.UTF-8", "en"},
        {"ro_RO.UTF-8", "en"},
        {"C", "en"},
        {"", "en"},
    };
    // The language part decides the code except for Chinese, which needs a region or script: CN
    // and Hans give "zhcn", TW and Hant give "zhtw", and a bare "zh" falls back to "en" like an
    // unknown locale.
    for (const auto& c : cases)
        EXPECT_EQ(QuellonLocalizationInitializer::GetLanguageCode(c.locale), c.code) << c.locale;
}

TEST_F(QuellonLocalizerTest, InitializerOnARomanianDeviceFallsBackToEnglish) {
    const char* saved = std::getenv("LC_ALL");
    // Copied at once, because the pointer from getenv may no longer be valid after setenv changes
    // the variable.
    const std::string previous = saved ? saved : "";
    setenv("LC_ALL", "ro_RO.UTF-8", 1);
    // Romanian maps to "en", which this list lacks, so the component logs the error and leaves the
    // language unset instead of throwing.
    settings->SupportedLanguages = "fr";  // English not supported: the set-up stops
    GameObject::Create("Localization")->AddComponent<QuellonLocalizationInitializer>();
    EXPECT_TRUE(world.log().ContainsError("Unsupported language"));
    EXPECT_FALSE(QuellonLocalizer::GetCurrentLanguage().has_value());

    settings->SupportedLanguages = "en,fr";
    GameObject::Create("Localization")->AddComponent<QuellonLocalizationInitializer>();
    EXPECT_EQ(QuellonLocalizer::GetCurrentLanguage(), "en");
    EXPECT_EQ(QuellonLocalizer::_texts.count("Play"), 1u);
    // The variable belongs to the whole process, so it is put back; one that was not set is
    // removed again rather than left empty.
    if (saved)
        setenv("LC_ALL", previous.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

TEST_F(QuellonLocalizerTest, LabelComponentsKeepTheirTextsAndGoAway) {
    GameObject* label = GameObject::Create("Label");
    Text* text = label->AddComponent<Text>();
    text->SetText("Defeat Your Enemy !");
    label->AddComponent<LocalizeOnSpawn>();
    auto* scene = GameObject::Create("SceneLocalizer")->AddComponent<SceneLocalizer>();
    // The null entry must be skipped without harm.
    scene->Texts = {text, nullptr};
    // The reference turns false once its object is destroyed, so it can be tested after the object
    // is gone, where a raw pointer could not.
    Ref<GameObject> sceneObject = scene->gameObject();
    world.StepFrames(2);

    EXPECT_EQ(text->text(), "Defeat Your Enemy !");
    // Only the component leaves the label, whereas the scene localizer takes its whole object with
    // it.
    EXPECT_EQ(label->GetComponent<LocalizeOnSpawn>(), nullptr);
    EXPECT_FALSE(sceneObject);
}

}  // namespace
}  // namespace game
