// Every source is built once with the controller and kept in fixed lists, so a shot, a roar or the
// cap's count never allocates.
#include "game/services/SoundController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/logging/Log.h"
#include "engine/random/IRandom.h"
#include "game/services/ISoundDevice.h"
#include "game/zombies/ZombieCollection.h"

namespace gravetap::services {

namespace {

/// The explosion source of the fighters that have one.
int ExploSourceOf(shared::Character character) noexcept {
    // The results are positions in _characterExploSources, so each must be unique and below
    // ExploSourceCount. -1 marks a fighter without explosion sounds, which PlayCharacterExploSound
    // turns away before indexing.
    switch (character) {
        case shared::Character::Hand:
            return 0;
        case shared::Character::Hedgehog:
            return 1;
        case shared::Character::Mole:
            return 2;
        case shared::Character::Tank:
            return 3;
        default:
            return -1;
    }
}

float SwitchDecibels(bool on) noexcept {
    return on ? ISoundDevice::UnityDecibels : ISoundDevice::SilenceDecibels;
}

}  // namespace

// Builds every source, then the list of pointers to them, then sets the mixer's starting levels.
// The device may be null; the sources are still built and only the mixer calls are left out.
SoundController::SoundController(const Services& services)
    : SavableMonoBehaviour(services.storage, services.soundConfig.saveFileName, false),
      _soundConfig(services.soundConfig),
      _scheduler(services.scheduler),
      _random(services.random),
      _mixer(services.device),
      _musicSource(_mixer, MusicGroup),
      _waveStartSource(_mixer, SoundGroup),
      _uiButtonSource(_mixer, SoundGroup),
      _uiWindowSource(_mixer, SoundGroup),
      _nightSource(_mixer, SoundGroup) {
    const SoundSettings& settings = _soundConfig.settings;
    // These three lists get their final size here. They must not grow later, because _allSources
    // keeps addresses of their elements.
    _characterShotSources.assign(ShotSourceCount, SoundSource(_mixer, SoundGroup));
    _characterExploSources.assign(ExploSourceCount, SoundSource(_mixer, SoundGroup));
    _zombieVoices.assign(static_cast<std::size_t>(settings.zombieSourceCount), SoundSource(_mixer, SoundGroup));
    _zombieSources.reserve(_zombieVoices.size());
    for (int source = 0; source < settings.zombieSourceCount; ++source) {
        // The roar sources are numbered from 0 in step with _zombieVoices, where PlayZombieRoar
        // picks the voice by that number.
        _zombieSources.emplace_back(source, settings.zombieSourceCooldownMin, settings.zombieSourceCooldownMax,
                                    _random);
        _zombieSources.back().UpdateInfo(*this);
    }
    // Addresses are taken only now, when every list is full. With 6 zombie voices the list holds
    // the 5 single sources, the shot and explosion sources and those 6.
    _allSources = {&_musicSource, &_waveStartSource, &_uiButtonSource, &_uiWindowSource, &_nightSource};
    for (std::vector<SoundSource>* list : {&_characterShotSources, &_characterExploSources, &_zombieVoices}) {
        for (SoundSource& source : *list) {
            _allSources.push_back(&source);
        }
    }
    if (_mixer != nullptr) {
        for (const MixerGroupSetting& group : settings.mixerGroups) {
            // These are starting levels only: ApplyVolume later sets its group to 0 or -80
            // decibels outright, whatever was configured here.
            _mixer->SetGroupVolume(group.name, group.decibels);
        }
    }
}

SoundController::~SoundController() {
    // The repeated pass captures `this`, so it must not outlive the controller.
    _scheduler.Cancel(_roarRoutine);
}

// ---- lifecycle ----------------------------------------------------------------------------------

void SoundController::OnStart() {
    if (_musicOn) {
        _musicSource.Play(_soundConfig.waveMusic, true);
    } else {
        _musicSource.Stop();
    }
    // Cancelling first keeps a second OnStart from leaving two passes running side by side.
    _scheduler.Cancel(_roarRoutine);
    _roarRoutine = _scheduler.Repeat(RoarPassSeconds, [this] {
        // The collection is looked at anew on each pass, so it may be set or cleared between
        // passes; without one the count is 0 and nothing roars.
        PlayRoars(_zombieCollection != nullptr ? _zombieCollection->Count() : 0);
    });
}

void SoundController::OnDestroy() {
    _scheduler.Cancel(_roarRoutine);
    for (SoundSource* source : _allSources) {
        source->Stop();
    }
}

nlohmann::json SoundController::Serialize() const {
    // OnDeserialize looks for the same two keys and accepts only booleans, so a key renamed here
    // must be renamed there too.
    return nlohmann::json{{"sound", _soundOn}, {"music", _musicOn}};
}

void SoundController::OnDeserialize(const nlohmann::json& saved) {
    // Each switch is read on its own: a bad "sound" keeps its present value and does not stop
    // "music" from being read.
    const auto read = [&](const char* key, bool& value) {
        const auto found = saved.find(key);
        if (found == saved.end() || !found->is_boolean()) {
            engine::Log::Warn("Sound: {} has no boolean \"{}\"; the switch stays {}", SaveFilePath().string(), key,
                              value ? "on" : "off");
            return;
        }
        value = found->get<bool>();
    };
    read("sound", _soundOn);
    read("music", _musicOn);
    // Applied even when a key was unusable, so the mixer agrees with the switches either way. Only
    // volumes change here; OnStart starts or stops the music itself.
    ApplyVolume(SoundGroup, _soundOn);
    ApplyVolume(MusicGroup, _musicOn);
}

// ---- switches -----------------------------------------------------------------------------------

void SoundController::ApplyVolume(const char* group, bool on) {
    if (_mixer != nullptr) {
        _mixer->SetGroupVolume(group, SwitchDecibels(on));
    }
}

void SoundController::ToggleSound() {
    _soundOn = !_soundOn;
    // Sounds are muted through their group, not stopped. A clip already playing runs on silently
    // and still counts in PlayingCount.
    ApplyVolume(SoundGroup, _soundOn);
    SetDirty(false);
}

void SoundController::ToggleMusic() {
    _musicOn = !_musicOn;
    ApplyVolume(MusicGroup, _musicOn);
    // Music is stopped as well as muted, so while it is off it takes no place under the cap.
    if (_musicOn) {
        _musicSource.Play(_soundConfig.waveMusic, true);
    } else {
        _musicSource.Stop();
    }
    SetDirty(false);
}

int SoundController::PlayingCount() const {
    // The music source is counted as well. With maxInvoke at 10 and the music playing, new capped
    // sounds are refused once 9 other sources are busy.
    return static_cast<int>(
        std::count_if(_allSources.begin(), _allSources.end(), [](const SoundSource* source) { return source->IsPlaying(); }));
}

bool SoundController::CanPlaySound() const {
    return _soundOn && PlayingCount() < _soundConfig.settings.maxInvoke;
}

// ---- sounds -------------------------------------------------------------------------------------

void SoundController::PlayButtonClickSound() {
    // The button, window and night sounds do not ask CanPlaySound, so a full cap never swallows
    // them. They share SoundGroup, whose volume silences them when sound is off, and they do count
    // against the cap for others.
    _uiButtonSource.Play(_soundConfig.uiSounds.buttonClick);
}

void SoundController::PlayWindowShowSound() {
    _uiWindowSource.Play(_soundConfig.uiSounds.windowShowSound);
}

void SoundController::PlayNightSound() {
    _nightSource.Play(_soundConfig.uiSounds.nightSound);
}

void SoundController::PlayWaveStartSound() {
    // Asked before the draw, so a refused sting does not use up a random number.
    if (!CanPlaySound()) {
        return;
    }
    if (const std::string* clip = _soundConfig.GetWaveStartSound(_random)) {
        _waveStartSource.Play(*clip);
    }
}

void SoundController::PlayCharacterSound(shared::Character character, int weaponIndex) {
    // Character values start their sources at 1: value 1 plays on source 0, and value 0 gives -1
    // and is refused. Tank is turned away by name, so its shots make no sound through this method.
    const int source = static_cast<int>(character) - 1;
    // All (and any value outside the roster) has no source of its own.
    if (character == shared::Character::Tank || source < 0 || source >= ShotSourceCount || !CanPlaySound()) {
        return;
    }
    // A missing pack or clip is normal here: the shot is simply silent.
    if (const std::string* clip = _soundConfig.GetCharacterShotSound(character, weaponIndex)) {
        _characterShotSources[static_cast<std::size_t>(source)].Play(*clip);
    }
}

void SoundController::PlayCharacterExploSound(shared::Character character, int weaponIndex) {
    const int source = ExploSourceOf(character);
    if (source < 0 || !CanPlaySound()) {
        return;
    }
    if (const std::string* clip = _soundConfig.GetCharacterExploSound(character, weaponIndex)) {
        _characterExploSources[static_cast<std::size_t>(source)].Play(*clip);
    }
}

void SoundController::PlayRoars(int zombieCount) {
    // Whole division, so zombieCountToRoar must not be 0. With 25 zombies and a setting of 10 up
    // to 2 roars are played in this pass, with 9 zombies none.
    const int roars = zombieCount / _soundConfig.settings.zombieCountToRoar;
    int played = 0;
    for (zombies::ZombieAudioSource& source : _zombieSources) {
        if (played >= roars) {
            break;
        }
        // A source that declines does not use up the quota; the next one is asked instead. Asking
        // starts from the first source on each pass, so the early ones get the first chance.
        if (source.TryPlaySound()) {
            ++played;
        }
    }
}

void SoundController::PlayZombieRoar(int source) {
    if (const std::string* clip = _soundConfig.GetZombieSound(ZombieSoundType::Roar, _random)) {
        // at() throws on a number outside the voice list instead of reading past its end.
        _zombieVoices.at(static_cast<std::size_t>(source)).Play(*clip);
    }
}

}  // namespace gravetap::services
