/*
 * Plays one music track at a time and short effects over it with SDL_mixer. If the device does not
 * open, `_open` stays false and the calls play nothing. PlayMusic gives out a track number that
 * StopMusic checks, so an earlier caller cannot stop a newer track. A pause that was asked for and
 * one for the background are kept apart, and ApplyMusicPause joins them. Effects are loaded at
 * their first use and kept until the destructor.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>

#include "engine/scene/Assets.h"

namespace platform {
namespace {

std::string PathOf(std::string_view clip) {
    return fmt::format("sounds/{}.ogg", clip);
}

// The stream reads the bytes in place, so the string must outlive it.
SDL_RWops* Stream(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// MIX_MAX_VOLUME is 128, so 0.5 gives 64; anything outside 0..1 is clamped first.
int MixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

// A machine without sound is no error, but its sound libraries fill the error stream while they find that out.
bool OpenDevice() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    const bool opened =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return opened;
}

}  // namespace

SdlAudio::SdlAudio(const engine::AssetFiles& assets) : _assets(assets) {
    _open = OpenDevice();
    if (_open) Mix_AllocateChannels(12);
}

SdlAudio::~SdlAudio() {
    if (_open) {
        // Music and chunks have to be freed while the mixer is still open.
        FreeMusic();
        for (const auto& [name, chunk] : _effects) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudio::ReadClip(std::string_view clip) const {
    auto bytes = _assets.Read(PathOf(clip));
    if (!bytes) throw engine::AssetError(PathOf(clip), "the sound is missing");
    return std::move(*bytes);
}

int SdlAudio::PlayMusic(std::string_view clip, float volume, bool loop) {
    if (!_open) return _track;
    Mix_VolumeMusic(MixerVolume(volume));
    // The same clip plays on with the new volume and its old number. One that is fading out does
    // not count as playing, or the music would end in spite of this call.
    if (clip == _musicClip && Mix_PlayingMusic() && Mix_FadingMusic() != MIX_FADING_OUT) return _track;

    // The old track may still be reading `_musicBytes`, so it goes before they are replaced.
    FreeMusic();
    _musicClip = clip;
    _musicBytes = ReadClip(clip);
    _music = Mix_LoadMUS_RW(Stream(_musicBytes), 1);
    if (!_music) throw engine::AssetError(PathOf(clip), Mix_GetError());
    Mix_FadeInMusic(_music, loop ? -1 : 1, 400);
    // A new track starts unpaused, so a pause that is in force has to be applied again.
    ApplyMusicPause();
    return ++_track;
}

void SdlAudio::FreeMusic() {
    Mix_HaltMusic();  // freeing a track that fades out would wait for the fade
    Mix_FreeMusic(std::exchange(_music, nullptr));
}

void SdlAudio::StopMusic(int track, float fadeOutSeconds) {
    // The faded track stays loaded until the next FreeMusic.
    if (_music && track == _track) Mix_FadeOutMusic(static_cast<int>(fadeOutSeconds * 1000));
}

void SdlAudio::PauseMusic() {
    _musicPaused = true;
    ApplyMusicPause();
}

void SdlAudio::ResumeMusic() {
    _musicPaused = false;
    ApplyMusicPause();
}

void SdlAudio::SetInBackground(bool inBackground) {
    _inBackground = inBackground;
    // Effects are cut off for good, while the music only pauses.
    if (_open && inBackground) Mix_HaltChannel(-1);
    ApplyMusicPause();
}

void SdlAudio::ApplyMusicPause() const {
    // Music resumes only when neither reason holds: if it was paused before going to the
    // background, it stays paused on return.
    if (_open) _musicPaused || _inBackground ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void SdlAudio::PlayEffect(std::string_view clip, float volume) {
    if (!_open) return;
    Mix_Chunk* chunk = Effect(clip);
    // A held card asks for its sound thirty times a second; that many at once would only be loud.
    int alreadyPlaying = 0;
    // Passing -1 only reads the number of channels. Mix_Playing is needed too, because a channel
    // still names its last chunk after it has ended.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) ++alreadyPlaying;
    if (alreadyPlaying >= 3) return;
    // The volume belongs to the chunk, so copies that are already playing change with it.
    Mix_VolumeChunk(chunk, MixerVolume(volume));
    // Takes any free channel; with all 12 busy, the sound is left out.
    Mix_PlayChannel(-1, chunk, 0);
}

Mix_Chunk* SdlAudio::Effect(std::string_view clip) {
    if (const auto known = _effects.find(clip); known != _effects.end()) return known->second;
    const std::string bytes = ReadClip(clip);
    // The chunk is decoded in full here, so unlike the music's, these bytes may go at the end of
    // the call.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(Stream(bytes), 1);
    if (!chunk) throw engine::AssetError(PathOf(clip), Mix_GetError());
    return _effects[std::string(clip)] = chunk;
}

}  // namespace platform
