#pragma once
// A small seeded mutator for the fuzz tests: byte flips, inserts, deletions, repeats, splices
// and tokens from a dictionary, applied to seed inputs. The same seed gives the same inputs.
#include <cstdint>
#include <string>
#include <vector>

class Mutator {
 public:
  Mutator(uint64_t seed, std::vector<std::string> seeds, std::vector<std::string> dictionary)
      : state_(seed ? seed : 0x9E3779B97F4A7C15ull), seeds_(std::move(seeds)), dict_(std::move(dictionary)) {}

  uint64_t next() {
    // xorshift64*
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }
  size_t below(size_t n) { return n ? size_t(next() % n) : 0; }

  // A seed with one to eight mutations.
  std::string input() {
    std::string s = seeds_[below(seeds_.size())];
    for (size_t n = 1 + below(8); n-- > 0;) mutate(s);
    return s.size() > kMaxInput ? s.substr(0, kMaxInput) : s;
  }

 private:
  static constexpr size_t kMaxInput = 64 * 1024;
  void mutate(std::string& s) {
    size_t at = below(s.size() + 1);
    switch (below(7)) {
      case 0:  // flip a bit
        if (!s.empty()) s[below(s.size())] ^= char(1u << below(8));
        break;
      case 1:  // a random byte
        s.insert(at, 1, char(next()));
        break;
      case 2:  // delete a run
        if (!s.empty()) s.erase(below(s.size()), 1 + below(16));
        break;
      case 3: {  // repeat a run
        if (s.empty()) break;
        size_t from = below(s.size()), len = 1 + below(std::min<size_t>(64, s.size() - from));
        std::string run = s.substr(from, len);
        for (size_t k = 1 + below(8); k-- > 0;) s.insert(at, run);
        break;
      }
      case 4:  // splice another seed
        s.insert(at, seeds_[below(seeds_.size())]);
        break;
      default:  // a dictionary token
        s.insert(at, dict_[below(dict_.size())]);
        break;
    }
  }
  uint64_t state_;
  std::vector<std::string> seeds_, dict_;
};
