/*
 * Checks which source, clip, pitch and volume AudioGroups picks for the castle, stone, hit and
 * button sounds. The fixture sets up a hero with a source, a second object holding AudioGroups
 * with a source of its own, and one short clip for each sound. The tests call a play method and
 * read the last entry of the audio service's recorder, so nothing has to be heard.
 */
#include "shell/audio_groups.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_service.h"
#include "engine/core/game_object.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

class AudioGroupsTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        GameObject* hero = GameObject::Create("Hero");
        // The tag is how the hero's source is found: once it is taken away, the stone sounds fall
        // silent.
        hero->tag = "Player";
        heroSource = hero->AddComponent<AudioSource>();
        GameObject* object = GameObject::Create("AudioGroups");
        ownSource = object->AddComponent<AudioSource>();
        groups = object->AddComponent<AudioGroups>();
        // The groups object gets bare pointers; the fixture's shared pointers keep the clips alive
        // for the length of the test.
        groups->StoneCollectClip = stone.get();
        groups->CastLeUpgrade = castle.get();
        groups->Button = click.get();
        groups->FleshClips = {flesh.get()};
    }
    const std::vector<AudioPlay>& Plays() { return AudioService::Current().recorder().Plays(); }

    std::shared_ptr<AudioClip> stone = AudioClip::Create("stone", 0.2f);
    std::shared_ptr<AudioClip> castle = AudioClip::Create("castle", 1.f);
    std::shared_ptr<AudioClip> click = AudioClip::Create("click", 0.1f);
    std::shared_ptr<AudioClip> flesh = AudioClip::Create("flesh", 0.3f);
    AudioSource* heroSource = nullptr;
    AudioSource* ownSource = nullptr;
    AudioGroups* groups = nullptr;
};

TEST_F(AudioGroupsTest, CastleUpgradePitchRisesByLevelOnTheHeroSource) {
    // The pitch is 0.9 plus 0.05 for each level, so level 5 gives 0.9 + 0.25 = 1.15.
    const struct {
        int level;
        float pitch;
    } cases[] = {{0, 0.9f}, {1, 0.95f}, {2, 1.0f}, {5, 1.15f}, {6, 1.2f}};
    for (const auto& c : cases) {
        groups->PlayCastleUpgrade(c.level);
        // Fetched anew on each pass, because a further play may make the recorder's vector move
        // its entries and leave an older reference dangling.
        const AudioPlay& play = Plays().back();
        EXPECT_NEAR(play.pitch, c.pitch, 1e-5f) << "level " << c.level;
        EXPECT_FLOAT_EQ(play.volume, 0.6f);
        EXPECT_EQ(play.clipName, "castle");
        EXPECT_EQ(play.source.Get(), heroSource);
        EXPECT_EQ(play.kind, AudioPlayKind::OneShot);
    }
    EXPECT_EQ(groups->CastleAudioSource.Get(), heroSource);
    EXPECT_EQ(AudioGroups::singleton.Get(), groups);
}

TEST_F(AudioGroupsTest, StoneSoundsPickTheirPitchAndVolume) {
    // The pitch is drawn at random within a range, so twenty rounds make it unlikely that a wrong
    // range passes by luck.
    for (int i = 0; i < 20; ++i) {
        // A drop asked for at volume 1 is played at 0.3, whereas the collect sound below keeps the
        // volume it is given.
        groups->PlayStoneDropClip(false, 1.f);
        EXPECT_GE(Plays().back().pitch, 2.1f);
        EXPECT_LE(Plays().back().pitch, 2.3f);
        EXPECT_FLOAT_EQ(Plays().back().volume, 0.3f);
        groups->PlayStoneCollectClip(true, 0.3f);
        EXPECT_GE(Plays().back().pitch, 1.6f);
        EXPECT_LE(Plays().back().pitch, 1.8f);
    }
    // With false the collect sound is not varied: pitch exactly 1 instead of 1.6 to 1.8.
    groups->PlayStoneCollectClip(false, 0.7f);
    EXPECT_FLOAT_EQ(Plays().back().pitch, 1.f);
    EXPECT_FLOAT_EQ(Plays().back().volume, 0.7f);
    EXPECT_EQ(Plays().back().clipName, "stone");
}

TEST_F(AudioGroupsTest, HitAndButtonUseTheirOwnSources) {
    // Three sources now exist, so the checks can tell the flesh source from the hero's and from
    // the one beside AudioGroups that the button uses.
    AudioSource* flesh = GameObject::Create("Flesh")->AddComponent<AudioSource>();
    groups->FleshAudioSource = flesh;
    groups->PlayPlayerHit();
    EXPECT_EQ(Plays().back().source.Get(), flesh);
    EXPECT_FLOAT_EQ(Plays().back().volume, 0.4f);
    EXPECT_FLOAT_EQ(Plays().back().pitch, 1.f);

    groups->PlayButton(0.6f);
    EXPECT_EQ(Plays().back().source.Get(), ownSource);
    EXPECT_EQ(Plays().back().clipName, "click");
    EXPECT_FLOAT_EQ(Plays().back().volume, 0.6f);
}

TEST_F(AudioGroupsTest, MissingClipsFleshListOrHeroSkipTheSound) {
    groups->FleshClips.clear();
    groups->PlayPlayerHit();
    groups->CastLeUpgrade = nullptr;
    groups->PlayCastleUpgrade(3);
    // The stone clip is still set, so only the missing hero can keep the next two calls silent.
    heroSource->gameObject()->tag = "Untagged";
    groups->PlayStoneCollectClip(true, 1.f);
    groups->PlayStoneDropClip(true, 1.f);

    EXPECT_TRUE(Plays().empty());
    // Skipping is quiet as well: a missing part must not write to the log.
    EXPECT_TRUE(world.log().Lines().empty());
}

}  // namespace
}  // namespace game
