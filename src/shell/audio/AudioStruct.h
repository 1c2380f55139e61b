#pragma once

#include <vector>

/// A range of seconds, both ends included.
struct Interval {
    float a = 0;
    float b = 0;
};

/// The city's ambience: groups of clips, from each of which one is played now and then.
struct AudioStruct {
    /// Only the sizes count: group g has the clips "group_g_0", "group_g_1" and so on.
    std::vector<std::vector<int>> AudioId;
    /// For each group, the pause after a clip.
    std::vector<Interval> AudioIntervals;
};
