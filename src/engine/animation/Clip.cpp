/*
 * Reads clips from JSON and samples their tracks. ReadKey and ReadTrack answer nothing for a
 * malformed entry, and ReadClip turns that into one AssetError that names track and clip. Sampling
 * relies on what reading and MakeClip establish: a track has at least one key, and its keys are in
 * order of time.
 */
#include "engine/animation/Clip.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/base/Strings.h"
#include "engine/scene/Assets.h"

namespace engine {
namespace {

std::optional<Key> ReadKey(const Json& json) {
    static const std::map<std::string, Ease> eases{{"linear", Ease::Linear}, {"smooth", Ease::Smooth},
                                                   {"in", Ease::In},         {"out", Ease::Out},
                                                   {"back", Ease::OutBack},  {"step", Ease::Step}};
    if (!json.At(0).IsNumber() || json.Size() < 2) return std::nullopt;
    // One number fills all four components, and further ones replace them from the second on: [0,
    // 2, 3] gives 2, 3, 2, 2. In [1, 0,0,5, "out"] the value is 0, 0, 5, 0 and the text sets the
    // ease.
    Key key(json.At(0).Float(), json.At(1).Float());
    for (size_t i = 1; i < json.Size(); ++i) {
        const Json item = json.At(i);
        if (item.IsNumber() || item.IsBool()) {
            // Items 1 to 4 are the components; a fifth number would land outside the vector.
            if (i > 4) return std::nullopt;
            key.value[static_cast<int>(i) - 1] = item.Float();
        } else if (const auto color = ParseColor(item.Text())) {
            key.value = *color;
        } else if (const auto ease = eases.find(item.Text()); ease != eases.end()) {
            key.ease = ease->second;
        } else {
            return std::nullopt;
        }
    }
    return key;
}

std::optional<Track> ReadTrack(const std::string& target, const Json& keys) {
    const size_t colon = target.find(':');
    if (colon == std::string::npos || keys.Items().empty()) return std::nullopt;
    Track track{target.substr(0, colon), target.substr(colon + 1), {}};
    for (const Json& item : keys.Items()) {
        const auto key = ReadKey(item);
        // Equal times are allowed and make a jump: from that time on, the later key counts.
        if (!key || (!track.keys.empty() && key->time < track.keys.back().time)) return std::nullopt;
        track.keys.push_back(*key);
    }
    return track;
}

}  // namespace

Vec4 Track::Sample(float time, bool stepped) const {
    // Finds the first key after `time`. The key before it is at or before `time`, so the two
    // differ in time and the division below can't be by zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before its first key a track shows that key's value; after the last one it stays on the
    // last.
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || stepped) return last.value;
    // The ease belongs to the key being approached. At time 0.5 between keys at 0 and 2, it is
    // given 0.25.
    return glm::mix(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

ClipRef MakeClip(Clip clip) {
    // Sample and the length below both read a key without asking whether there is one.
    std::erase_if(clip.tracks, [](const Track& track) { return track.keys.empty(); });
    if (clip.length == 0)
        for (const Track& track : clip.tracks) clip.length = std::max(clip.length, track.keys.back().time);
    return std::make_shared<const Clip>(std::move(clip));
}

ClipRef ReadClip(std::string name, const Json& json, std::string_view source) {
    Clip clip{std::move(name), json["length"].Float(), json["loop"].Bool(), {}, {}};
    // The name has been moved into the clip by now, so the message takes it from there.
    if (!json.IsObject()) throw AssetError(source, fmt::format("there is no clip \"{}\"", clip.name));
    for (const auto& [target, keys] : json["tracks"].Members()) {
        auto track = ReadTrack(target, keys);
        if (!track)
            throw AssetError(source,
                             fmt::format(R"(track "{}" of clip "{}" is not "node:property" with keys in order of time)",
                                         target, clip.name));
        clip.tracks.push_back(std::move(*track));
    }
    for (const Json& event : json["events"].Items())
        clip.events.push_back({event.At(0).Float(), event.At(1).Text(), event.At(2).Text()});
    return MakeClip(std::move(clip));
}

}  // namespace engine
