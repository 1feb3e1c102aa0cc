#pragma once
// The current civil date and time, behind an interface so that windows and
// tests can fix "now".

namespace orvo {

struct CivilDateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Local civil date and time of the computer.
    virtual CivilDateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    CivilDateTime now() const override;
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(CivilDateTime when) : m_when(when) {}
    CivilDateTime now() const override { return m_when; }
    void set(CivilDateTime when) { m_when = when; }

private:
    CivilDateTime m_when;
};

}  // namespace orvo
