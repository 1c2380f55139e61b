#pragma once

#include <vector>

namespace Bake {
class Node;
}

namespace Bake::Sound {

/// A value that changes in straight lines during a note, and holds before its first point and after its last.
class Curve {
public:
    explicit Curve(double constant = 0) : _points{{0, constant}} {}
    /// From one number, a list spread evenly over `length` seconds, or a map from seconds to values.
    Curve(const Node& setting, double length);

    double At(double seconds) const;
    bool IsConstant() const { return _points.size() == 1; }

private:
    struct Point {
        double seconds;
        double value;
    };

    std::vector<Point> _points;
};

}  // namespace Bake::Sound
