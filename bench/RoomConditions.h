#pragma once
// Conditions of a real room mixed into a clean sampled note: another open
// string ringing beside it, mains hum and rectifier buzz, pink and white
// noise, a reverberant room and a second pluck. Every mix is deterministic:
// its random numbers come from a generator seeded by the note's file name
// and the condition's name, so a table can be made again bit for bit.
#include <cstdint>
#include <string>
#include <vector>

struct RoomCondition {
    enum class Kind { clean, neighbour, hum, buzz, pinkNoise, whiteNoise, reverb, secondPluck };
    // Which other string rings in a neighbour condition.
    enum class Partner { above, below, harmonic };

    std::string name;
    Kind kind = Kind::clean;
    // Level of what is mixed in, in dB below the loudest window of the note
    // (a neighbour: below the note itself, window by window).
    double belowDb = 0.0;
    Partner partner = Partner::above;
    // The mains frequency of hum (50 or 60 Hz); buzz is at twice it.
    double mainsHz = 50.0;
};

// The conditions that bench_accuracy scores, in the order of its table.
std::vector<RoomCondition> roomConditions();

// A note of the set: its samples, rate and open string (0 = low E ... 5 = high
// E), and the same program's in-tune recordings of the six open strings for
// the neighbour conditions (empty where the set has none).
struct RoomNote {
    std::string file;
    std::vector<float> samples;
    int rate = 0;
    int string = -1;
};

// The open string a neighbour condition lets ring beside `string`, or -1
// when there is none (the harmonic partner of D and G).
int partnerString(RoomCondition::Partner partner, int string);

// The note with `condition` mixed in; `partner` is the ringing string's
// recording (any rate) for neighbour conditions and ignored otherwise. The
// result has the note's length.
std::vector<float> mixCondition(const RoomCondition& condition, const RoomNote& note,
                                const RoomNote* partner);

// RMS of the loudest 8192-sample window from sample 0 on.
double loudestWindowRms(const std::vector<float>& samples);

// FNV-1a of a text: the seed of a mix.
std::uint64_t seedOf(const std::string& text);
