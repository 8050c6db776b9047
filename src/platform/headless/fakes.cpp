/*
 * Imitates a device in memory, so that a test can set each answer and inspect what was asked.
 * Calls are mostly recorded in public fields, and state set by the test decides the outcome. Time
 * comes from the virtual clock or from Advance, not from the real one, and the review answers
 * arrive through the mailbox instead of inside the call.
 */
#include "platform/headless/fakes.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "platform/files/disk_folder.h"

namespace quorral::platform {
namespace {

constexpr TimeSpan ServerSkew = TimeSpan::FromDays(-3);

// Applies the same name rules as the folder on disk, so a name refused there fails here too.
std::string Checked(std::string_view name) {
    CheckFileName(name);
    return std::string(name);
}

}

std::optional<std::string> OverlaidAssets::Read(std::string_view path) const {
    const auto file = _files.find(path);
    return file == _files.end() ? AssetFolder::Read(path) : file->second;
}

bool OverlaidAssets::Exists(std::string_view path) const {
    return _files.contains(path) || AssetFolder::Exists(path);
}

std::vector<std::string> OverlaidAssets::List(std::string_view folder) const {
    const auto baked = AssetFolder::List(folder);
    // The set keeps a path that is both baked and overlaid from appearing twice, and keeps the
    // list sorted as AssetFolder does.
    std::set<std::string> paths(baked.begin(), baked.end());
    for (const auto& [path, bytes] : _files) {
        // The slash keeps "locale" from matching "locales/en.json".
        if (path.starts_with(std::string(folder) + '/')) paths.insert(path);
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::string> MemoryFolder::Read(std::string_view name) const {
    const std::lock_guard turn(_mutex);
    const auto file = _files.find(Checked(name));
    return file == _files.end() ? std::nullopt : std::optional(file->second);
}

void MemoryFolder::Write(std::string_view name, std::string_view bytes) {
    const std::lock_guard turn(_mutex);
    // Fails before anything changes: the old contents and the write count stay.
    if (full) throw std::runtime_error("No space left on device");
    _files[Checked(name)] = bytes;
    ++writeCount;
}

void MemoryFolder::Rename(std::string_view from, std::string_view to) {
    const std::lock_guard turn(_mutex);
    // Checked before the source is taken out, so a bad target name does not lose the file.
    const std::string target = Checked(to);
    auto file = _files.extract(Checked(from));
    if (!file) throw std::runtime_error("No such file: " + std::string(from));
    _files[target] = std::move(file.mapped());
}

void MemoryFolder::Remove(std::string_view name) {
    const std::lock_guard turn(_mutex);
    _files.erase(Checked(name));
}

// The request is recorded even when the network is off. Off wins over a set respond, and respond
// wins over the clock. With the world at 5 March 13:00 and the server an hour ahead, Skew answers
// 2 March 14:00.
std::optional<HttpResponse> ScriptedNetwork::Get(const std::string& url) {
    requests.push_back(url);
    if (state == NetworkState::Off) return std::nullopt;
    if (respond) return respond();
    DateTime universal = _clock.World() + serverAhead;
    if (state == NetworkState::Skew) universal += ServerSkew;
    return HttpResponse{200, {{"date", universal.ToHttpDate()}}};
}

void FakeDevice::OpenUrl(std::string_view url) {
    openedUrls.emplace_back(url);
    LeaveBriefly(_mailbox, _presence);
}

SoundDevice::Voice RecordingSound::Play(const AudioClip& clip, const VoiceSettings& settings) {
    played.push_back(clip.Name());
    // A loop has no time left to count, as Advance does not end a voice while it loops.
    voices[++_lastVoice] = {clip.Name(), settings, settings.loop ? 0 : clip.Length()};
    return _lastVoice;
}

void RecordingSound::Change(Voice voice, const VoiceSettings& settings) {
    // Without the check, indexing the map would bring an ended voice back as a new entry.
    if (!HasEnded(voice)) voices[voice].settings = settings;
}

// Pitch speeds up the countdown: a clip of 1.5 seconds at pitch 2 has 0.5 left after Advance(0.5)
// and ends after another 0.25. Paused voices do not count down.
void RecordingSound::Advance(float seconds) {
    for (auto voice = voices.begin(); voice != voices.end();) {
        Playing& playing = voice->second;
        if (!playing.settings.paused) playing.secondsLeft -= seconds * playing.settings.pitch;
        const bool ended = !playing.settings.loop && playing.secondsLeft <= 0;
        voice = ended ? voices.erase(voice) : std::next(voice);
    }
}

bool RecordingSound::IsAudible(std::string_view clip) const {
    return std::any_of(voices.begin(), voices.end(), [clip](const auto& voice) {
        return voice.second.clip == clip && !voice.second.settings.paused;
    });
}

// The state is set before loading, since HasAds reads it. Each kind asked for so far is loaded
// once, however often it was asked for, and through the base class so that "loads" keeps only the
// game's own requests.
void ScriptedAds::SetState(AdState state) {
    const bool cameBack = !HasAds() && state != AdState::Empty;
    _state = state;
    if (!cameBack) return;
    for (const AdKind kind : std::set(loads.begin(), loads.end())) AdStandIn::Load(kind);
}

void ScriptedAds::Load(AdKind kind) {
    loads.push_back(kind);
    AdStandIn::Load(kind);
}

// A failing ad throws before it is recorded, so "shown" holds only ads that opened. Skip finishes
// without the reward.
void ScriptedAds::Present(AdKind kind) {
    if (_state == AdState::Fail) throw std::runtime_error("The ad could not be played");
    shown.push_back(kind);
    Finish(kind, _state != AdState::Skip);
}

void ScriptedReview::RequestTicket(Callback<std::optional<ReviewTicket>> done) {
    // The task keeps a pointer to this object, which must outlive it, and reads refusesTicket when
    // it runs, not when the ticket is requested.
    _mailbox.Post(
        [=, this] { done(refusesTicket ? std::nullopt : std::optional(ReviewTicket{})); });
}

void ScriptedReview::Launch(ReviewTicket, Callback<bool> done) {
    ++launchCount;
    if (!failsLaunch) LeaveBriefly(_mailbox, _presence);
    // The first task only posts the second, which calls done, so the answer takes two passes
    // through the mailbox. failsLaunch is read again there and should stay unchanged until then.
    _mailbox.Post([=, this] { _mailbox.Post([=, this] { done(!failsLaunch); }); });
}

}
