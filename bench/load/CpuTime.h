// CPU seconds spent by the process or by one thread, for the load tool's server CPU per request.
#pragma once

#include <sys/resource.h>

namespace cv {

struct CpuTime {
  double m_User = 0;
  double m_System = 0;

  double Total() const { return m_User + m_System; }
  CpuTime operator-(const CpuTime& other) const { return {m_User - other.m_User, m_System - other.m_System}; }
  CpuTime operator+(const CpuTime& other) const { return {m_User + other.m_User, m_System + other.m_System}; }

  // `who`: RUSAGE_SELF for the whole process, RUSAGE_THREAD for the calling thread.
  static CpuTime Now(int who) {
    rusage usage{};
    ::getrusage(who, &usage);
    const auto seconds = [](const timeval& t) {
      return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return {seconds(usage.ru_utime), seconds(usage.ru_stime)};
  }
};

}  // namespace cv
