/*
 * Checks how the audio manager reacts to play requests, switches and advertisement hooks by
 * reading the state of its sources, since no audio output exists and nothing is heard. The fixture
 * fills one clip list per channel, initializes the manager and then counts the start events of
 * effects, music and interface sounds. The tests follow the climbing pitch of a repeated effect,
 * the sound and music switches, the error for an unknown clip, the mute during an advertisement
 * and the timed silence of the continuous sound, the last by stepping simulated frames.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_output.h"
#include "platform/runtime/runtime.h"
#include "presentation/audio/audio_clip_helper.h"
#include "presentation/audio/audio_manager.h"

namespace {

namespace Clip = Game::AudioClipHelper;

// The manager with the game's clip names and no audio output: silent, state kept.
class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() {
        audio = &runtime.scene().CreateGameObject("AudioManager").AddComponent<Game::AudioManager>();
        // The lists are filled before Initialize, and a name is looked up only in the list of its
        // own channel, which a later test relies on.
        for (const char* name : Clip::kEffectClips) audio->sFXClipList.push_back(platform::LoadAudioClip(name));
        audio->soundTrackClipList.push_back(platform::LoadAudioClip(Clip::StrClipSample));
        audio->uiClipList.push_back(platform::LoadAudioClip(Clip::UIClipSample));
        audio->Initialize();
        audio->OnSfxAudioClipStarted.Subscribe([this] { ++sfxStarted; });
        audio->OnSoundTrackAudioClipStarted.Subscribe([this] { ++musicStarted; });
        audio->OnUIAudioClipStarted.Subscribe([this] { ++uiStarted; });
    }
    // Reads the pitch back from the source, where the last play leaves it.
    float PlayWithPitch(const char* name) {
        audio->PlaySfxAudioWithPitch(name);
        return audio->sfxAudioSource.pitch();
    }

    platform::Runtime runtime;
    Game::AudioManager* audio = nullptr;
    int sfxStarted = 0, musicStarted = 0, uiStarted = 0;
};

TEST_F(AudioManagerTest, RepeatedClipClimbsInPitchUntilAnotherClipOrALevelLoad) {
    ASSERT_EQ(platform::AudioOutput::Current(), nullptr);
    // The first play is at 1.00 and each repeat adds 0.05, so the third reaches 1.10.
    EXPECT_FLOAT_EQ(PlayWithPitch(Clip::SfxBonusWall), 1.00f);
    runtime.StepFrames(600);  // time between plays does not matter
    EXPECT_FLOAT_EQ(PlayWithPitch(Clip::SfxBonusWall), 1.05f);
    EXPECT_FLOAT_EQ(PlayWithPitch(Clip::SfxBonusWall), 1.10f);
    EXPECT_FLOAT_EQ(PlayWithPitch(Clip::SfxClipSample), 1.00f) << "another clip starts again";
    EXPECT_FLOAT_EQ(PlayWithPitch(Clip::SfxClipSample), 1.05f);
    audio->PlaySfxAudio(Clip::SfxCrash);
    EXPECT_FLOAT_EQ(audio->sfxAudioSource.pitch(), 1.0f) << "a plain play is at pitch 1";
    EXPECT_FLOAT_EQ(PlayWithPitch(Clip::SfxClipSample), 1.10f) << "and does not break the climb";
    // A level load forgets the clip being counted, so the same clip starts again at 1.00 instead
    // of going on to 1.15.
    audio->FireOnAfterLevelLoad();
    EXPECT_TRUE(audio->pitchKey().empty());
    EXPECT_FLOAT_EQ(PlayWithPitch(Clip::SfxClipSample), 1.00f);
}

TEST_F(AudioManagerTest, WithSoundOffNothingStartsAndNoEventIsRaised) {
    audio->SetDisableAudio(true);
    audio->PlaySfxAudio(Clip::SfxCollect);
    audio->PlaySfxAudioWithPitch(Clip::SfxCollect);
    audio->PlayUIAudio(Clip::UIClipSample);
    audio->PlaySoundTrackAudio(Clip::StrClipSample);
    audio->PlayContinuousSound();
    // None of the counters can be negative, so a sum of 0 proves that each one is 0.
    EXPECT_EQ(sfxStarted + musicStarted + uiStarted, 0);
    EXPECT_EQ(audio->sfxAudioSource.playCount() + audio->uiAudioSource.playCount() +
                  audio->soundTrackAudioSource.playCount() + audio->continuousAudioSourceSample.playCount(),
              0);
    // The same calls now raise their events, which shows that the zeros above came from the switch
    // and not from missing subscriptions.
    audio->SetDisableAudio(false);
    audio->PlaySfxAudio(Clip::SfxCollect);
    audio->PlayUIAudio(Clip::UIClipSample);
    EXPECT_EQ(sfxStarted, 1);
    EXPECT_EQ(uiStarted, 1);
}

TEST_F(AudioManagerTest, UnknownClipNamesFailLoudly) {
    EXPECT_THROW(audio->PlaySfxAudio("SFX_Nope"), Game::MissingAudioClipError);
    EXPECT_THROW(audio->PlayUIAudio(Clip::SfxCollect), Game::MissingAudioClipError) << "each channel has its list";
    try {
        audio->PlaySoundTrackAudio("STR_Nope");
        // Reached only when nothing was thrown. The try block is there because the text of the
        // error is checked too.
        FAIL();
    } catch (const Game::MissingAudioClipError& error) {
        EXPECT_STREQ(error.what(), "Given audio clip name doesn't exist in Audio Manager");
    }
}

TEST_F(AudioManagerTest, MusicSwitchStopsAndPlaysTheLoopedSoundtrack) {
    audio->SetDisableMusic(false);
    EXPECT_TRUE(audio->soundTrackAudioSource.isPlaying());
    EXPECT_TRUE(audio->soundTrackAudioSource.loop());
    audio->SetDisableMusic(true);
    EXPECT_FALSE(audio->soundTrackAudioSource.isPlaying());
}

TEST_F(AudioManagerTest, AdvertisementKeepsTheSoundSwitchAsItWas) {
    platform::Event<> interOpened, interClosed, rewardedOpened, rewardedClosed;
    audio->JoinAdHooks(interOpened, interClosed, rewardedOpened, rewardedClosed);
    // Runs both starting states through both kinds of advertisement. Closing one must bring back
    // the earlier state: a player who had sound off keeps it off.
    for (bool before : {false, true}) {
        audio->SetDisableAudio(before);
        for (platform::Event<>* opened : {&interOpened, &rewardedOpened}) {
            opened->Raise();
            EXPECT_TRUE(audio->DisableAudio());
            EXPECT_TRUE(audio->soundTrackAudioSource.mute());
            (opened == &interOpened ? interClosed : rewardedClosed).Raise();
            EXPECT_EQ(audio->DisableAudio(), before);
            EXPECT_FALSE(audio->soundTrackAudioSource.mute());
        }
    }
    audio->SetDisableAudio(false);
    // Deactivating the object must detach the manager from the hooks, so the opening raised next
    // leaves the sound on.
    audio->gameObject().SetActive(false);
    interOpened.Raise();
    EXPECT_FALSE(audio->DisableAudio()) << "a disabled manager no longer hears the hooks";
}

TEST_F(AudioManagerTest, ContinuousSoundFallsSilentAFifthOfASecondAfterTheLastRequest) {
    platform::AudioSource& loop = audio->continuousAudioSourceSample;
    EXPECT_TRUE(loop.loop());
    EXPECT_TRUE(loop.mute()) << "readied muted";
    for (int frame = 0; frame < 30; ++frame) {  // requested every frame for half a second
        audio->PlayContinuousSound();
        runtime.Step();
        EXPECT_FALSE(loop.mute());
    }
    EXPECT_TRUE(loop.isPlaying());
    runtime.StepFrames(10);  // 0.167 s
    EXPECT_FALSE(loop.mute());
    // 13 frames without a request make about 0.217 s, just over the limit; the 10 before were
    // still under it.
    runtime.StepFrames(3);  // past 0.2 s
    EXPECT_TRUE(loop.mute());
    // The 30 requests and the silence did not restart the clip: the source keeps running and is
    // merely muted.
    EXPECT_EQ(loop.playCount(), 1) << "started once, kept looping";
}

}  // namespace
