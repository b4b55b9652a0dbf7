/*
 * Marks which segments of a batch are mirror images of an earlier segment about a centre point, so
 * that each symmetric group is covered only once. The end points of each segment, taken relative
 * to the centre, are rounded into a Key. Keys go into a thread-local open-addressing table that
 * keeps the first index for each key. Then, for each segment not yet claimed, the three mirrored
 * keys are looked up. A later match that is still unclaimed gets kDrawnWithAnother, and the
 * earlier segment gets that mirror's bit.
 */
#include "framework/raster/mirrors.h"

#include <cmath>

#include "framework/raster/kernel_table.h"

namespace framework::raster {
namespace {

// End points relative to the centre in 2^-20 pixels.
struct Key {
  std::int64_t part[4];
  bool operator==(const Key& o) const {
    return part[0] == o.part[0] && part[1] == o.part[1] && part[2] == o.part[2] && part[3] == o.part[3];
  }
};
constexpr double kScale = 1 << 20;
constexpr double kLargest = 1 << 30;

bool KeyOf(const Segment& s, Point centre, Key& key) {
  const double values[4] = {s.from.x - centre.x, s.from.y - centre.y, s.to.x - centre.x, s.to.y - centre.y};
  for (int i = 0; i < 4; ++i) {
    // Rejects NaN and any offset of 2^30 pixels or more, so each scaled part stays within 2^50 and
    // its negation fits in 64 bits.
    if (!(std::abs(values[i]) < kLargest)) return false;
    // Rounds half away from zero, so v and -v give k and -k, which the mirrored lookup relies on.
    key.part[i] = static_cast<std::int64_t>(values[i] * kScale + (values[i] >= 0 ? 0.5 : -0.5));
  }
  return true;
}

// An open-addressing table from keys to the first segment with that key.
class KeyTable {
 public:
  void Reset(std::size_t count) {
    // A power of two, at least 16 and at least twice the count (20 segments give 64 slots), keeps
    // the mask valid and the table at most half full, so every probe ends.
    std::size_t size = 16;
    while (size < 2 * count) size *= 2;
    slots_.assign(size, -1);
  }
  void Insert(const Key& key, int index, const std::vector<Key>& keys) {
    for (std::size_t slot = Hash(key);; slot = (slot + 1) & (slots_.size() - 1)) {
      if (slots_[slot] < 0) {
        slots_[slot] = index;
        return;
      }
      // A duplicate key keeps the first index.
      if (keys[slots_[slot]] == key) return;
    }
  }
  int Find(const Key& key, const std::vector<Key>& keys) const {
    for (std::size_t slot = Hash(key);; slot = (slot + 1) & (slots_.size() - 1)) {
      if (slots_[slot] < 0 || keys[slots_[slot]] == key) return slots_[slot];
    }
  }

 private:
  std::size_t Hash(const Key& key) const {
    std::uint64_t h = 0;
    for (std::int64_t part : key.part) h = (h ^ static_cast<std::uint64_t>(part)) * 0x9E3779B97F4A7C15u;
    return static_cast<std::size_t>(h >> 32) & (slots_.size() - 1);
  }
  std::vector<int> slots_;
};

}  // namespace

void FindMirrors(std::span<const Segment> segments, Point centre, std::vector<std::uint8_t>& roles) {
  roles.assign(segments.size(), 0);
  if (segments.size() < 2) return;
  // Kept from call to call: a move's batch is drawn many times a second.
  thread_local std::vector<Key> keys;
  thread_local std::vector<char> keyed;
  thread_local KeyTable table;
  keys.resize(segments.size());
  keyed.resize(segments.size());
  table.Reset(segments.size());
  for (std::size_t i = 0; i < segments.size(); ++i)
    if ((keyed[i] = KeyOf(segments[i], centre, keys[i]))) table.Insert(keys[i], static_cast<int>(i), keys);

  constexpr struct {
    Mirror mirror;
    int x, y;
  } kImages[] = {{kMirrorAcross, 1, -1}, {kMirrorSideways, -1, 1}, {kMirrorBoth, -1, -1}};
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (!keyed[i] || roles[i] == kDrawnWithAnother) continue;
    for (const auto& image : kImages) {
      const std::int64_t* k = keys[i].part;
      // Negating x parts, y parts or both gives the key of the image across, sideways or both.
      const int j = table.Find({{k[0] * image.x, k[1] * image.y, k[2] * image.x, k[3] * image.y}}, keys);
      // Only a later segment, not drawn yet, can be drawn early.
      if (j > static_cast<int>(i) && roles[j] == 0) {
        roles[i] |= image.mirror;
        roles[j] = kDrawnWithAnother;
      }
    }
  }
}

}  // namespace framework::raster
