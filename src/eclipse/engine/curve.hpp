#pragma once
// A curve of the eclipse map: the points of the central line, of a limit, of
// a curve at sunrise and sunset, of equal magnitude or of the Moon on the
// horizon, in the order they were traced, up to the capacity the map gives
// that kind of curve.

#include <vector>

namespace orvo {

// One point of a curve: longitude east positive and latitude, degrees (single
// precision, as the map draws them), the instant, Julian Day UT (0 for the
// curves that have no instants), and on the central line the duration of the
// central phase (minutes) and the ratio of the shadows' radii there.
struct CurvePoint {
    float Longitude = 0.0f;
    float Latitude = 0.0f;
    double JdUt = 0.0;
    float Duration = 0.0f;
    float Ratio = 0.0f;
};

class Curve {
public:
    Curve() = default;
    explicit Curve(int capacity) : m_capacity(capacity > 0 ? capacity : 0) {}

    int capacity() const { return m_capacity; }
    int count() const { return static_cast<int>(m_points.size()); }
    bool empty() const { return m_points.empty(); }
    bool full() const { return count() >= m_capacity; }

    // Appends a point; false, nothing stored and the curve marked truncated,
    // when it is full.
    bool add(const CurvePoint& point)
    {
        if (full()) {
            m_truncated = true;
            return false;
        }
        m_points.push_back(point);
        return true;
    }
    bool add(double longitude, double latitude, double jdUt = 0.0)
    {
        CurvePoint p;
        p.Longitude = static_cast<float>(longitude);
        p.Latitude = static_cast<float>(latitude);
        p.JdUt = jdUt;
        return add(p);
    }

    // Point i, 0 <= i < count().
    const CurvePoint& operator[](int i) const { return m_points[static_cast<std::size_t>(i)]; }
    const CurvePoint& front() const { return m_points.front(); }
    const CurvePoint& back() const { return m_points.back(); }
    const std::vector<CurvePoint>& points() const { return m_points; }

    // A point was refused because the curve was full: what is drawn is not
    // the whole curve.
    bool truncated() const { return m_truncated; }

    // No points; the capacity stays.
    void clear()
    {
        m_points.clear();
        m_truncated = false;
    }

    // The curve has been computed for the selected eclipse (each curve is
    // computed once, on first demand).
    bool Done = false;

private:
    int m_capacity = 0;
    bool m_truncated = false;
    std::vector<CurvePoint> m_points;
};

}  // namespace orvo
