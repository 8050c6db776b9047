/*
 * Plays clips through a node's AudioSource and checks, as simulated time runs on, what the fake
 * host's sound still holds and how loud it is.
 */
#include "engine/audio/audio_source.h"

#include "support/engine_test.h"

namespace quorral {
namespace {

using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, AOneShotLastsItsLengthNotCountingPauses) {
    auto& source = Build("<Node><AudioSource/></Node>").Require<AudioSource>();
    const AudioClip clip = AudioClip::Get("win");
    source.PlayOneShot(clip);
    // Stops 0.1 s short of the end. The paused second must not count, so the 0.2 s after it carry
    // the clip 0.1 s past its end.
    Run(clip.Length() - 0.1);
    source.Pause();
    Run(1);
    EXPECT_FALSE(host.sound.IsAudible("win"));
    source.Unpause();
    EXPECT_TRUE(source.IsPlaying());
    Run(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopFollowsItsMixerAndEndsWithItsNode) {
    Node& node =
        Build(R"(<Node><AudioSource clip="coin" loop="true" volume="0.5" output="Music"/></Node>)");
    node.Require<AudioSource>().Play();
    Run(3);
    SetMixerVolume(MixerGroup::Music, 0.5f);
    // Silencing the other group must change nothing: the voice has its own 0.5 times the 0.5 of
    // Music, which is 0.25.
    SetMixerVolume(MixerGroup::Effects, 0);
    ASSERT_EQ(host.sound.voices.size(), 1u);
    EXPECT_EQ(host.sound.voices.begin()->second.settings.volume, 0.25f);
    node.Destroy();
    RunFrames();
    EXPECT_TRUE(host.sound.voices.empty());
}

TEST_F(AudioSourceTest, MissingAndCutOffClipsAreRefused) {
    EXPECT_THROW(Build(R"(<Node><AudioSource clip="nothing"/></Node>)"), TemplateError);
    host.assets.Put("sound/cut.wav", host.assets.Read("sound/coin.wav")->substr(0, 100));
    EXPECT_THROW(AudioClip::Get("cut").Length(), std::runtime_error);
}

}
}
