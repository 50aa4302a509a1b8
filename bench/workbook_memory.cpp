// Peak memory of building and first calculating the forces table (10,000 and 2,000 rows,
// filled down and written row by row from text) and, when the report library is built, of the
// 2,000-interval Fig. 6-6 report. Each case runs in a process of its own (this program started
// again with the case's name), so the peak of one case never hides another's.
//
// For each case: the peak of the heap allocated through operator new while the table is built
// and every result read (counted here, exact and independent of the machine's load), the heap
// the finished table keeps, and the growth of the process's peak resident set (getrusage),
// which also counts freed memory the allocator has not returned and page-granular waste.

#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <utility>
#include <string>
#include <vector>

#include "forces_tables.h"
#include "report/report.h"
#include "tall_project.h"

extern char** environ;

namespace {

std::atomic<long long> g_current{0};
std::atomic<long long> g_peak{0};

void* counted(void* p) {
  if (!p) return p;
  const long long now = g_current.fetch_add(static_cast<long long>(malloc_usable_size(p)),
                                            std::memory_order_relaxed) +
                        static_cast<long long>(malloc_usable_size(p));
  long long peak = g_peak.load(std::memory_order_relaxed);
  while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
  return p;
}
void release(void* p) {
  if (!p) return;
  g_current.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
  std::free(p);
}
void* allocate(std::size_t n) {
  void* p = counted(std::malloc(n ? n : 1));
  if (!p) throw std::bad_alloc();
  return p;
}
void* allocateAligned(std::size_t n, std::align_val_t a) {
  void* p = nullptr;
  if (posix_memalign(&p, static_cast<std::size_t>(a), n ? n : 1) != 0) throw std::bad_alloc();
  return counted(p);
}

long maxRssKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

struct Case {
  const char* name;
  // Builds, reads every result; returns the peak and the kept heap in bytes.
  std::function<std::pair<double, double>()> run;
};

// Starts counting the peak from the heap in use now; returns (peak, kept) since then, bytes.
struct Span {
  long long start = g_current.load();
  Span() { g_peak = start; }
  std::pair<double, double> end() const {
    return {static_cast<double>(g_peak.load() - start),
            static_cast<double>(g_current.load() - start)};
  }
};

std::vector<Case> cases() {
  std::vector<Case> list;
  for (int n : {10000, 2000})
    for (bool fromText : {false, true}) {
      const std::string name = std::string("forces ") + std::to_string(n) +
                               (fromText ? " rows, from text" : " rows, filled");
      list.push_back({strdup(name.c_str()), [n, fromText] {
                        auto data = forces_fixture::makeData("ForcesData", 0);
                        Span span;
                        auto book = forces_tables::make("ForcesData", n, fromText);
                        volatile double sum = forces_tables::readAll(*book, n);
                        (void)sum;
                        return span.end();
                      }});
    }
  list.push_back({"Fig. 6-6 report, 2,000 intervals", [] {
                    const auto wind = TallProject();
                    Span span;
                    tolvane::workbook::Book report("Report", false);
                    BuildReport(*wind, report);
                    volatile double v = report.value(7, 2014 + 4, 4).asNumber();
                    (void)v;
                    return span.end();
                  }});
  return list;
}

int runOne(const char* name) {
  for (auto& c : cases()) {
    if (std::strcmp(c.name, name) != 0) continue;
    const long rssBefore = maxRssKb();
    const auto [peak, kept] = c.run();
    const long rssAfter = maxRssKb();
    std::printf("%-36s %10.2f %10.2f %12.2f %12.2f\n", name, peak / 1e6, kept / 1e6,
                (rssAfter - rssBefore) / 1024.0, rssAfter / 1024.0);
    return 0;
  }
  std::fprintf(stderr, "no case named \"%s\"\n", name);
  return 2;
}

}  // namespace

void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  return counted(std::malloc(n ? n : 1));
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  return counted(std::malloc(n ? n : 1));
}
void* operator new(std::size_t n, std::align_val_t a) { return allocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return allocateAligned(n, a); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }

// Without an argument: every case, each in a new process. With one: that case here.
int main(int argc, char** argv) {
  if (argc > 1) return runOne(argv[1]);
  std::printf("%-36s %10s %10s %12s %12s\n", "case", "peak heap", "kept heap", "peak RSS +",
              "peak RSS");
  std::printf("%-36s %10s %10s %12s %12s\n", "", "MB", "MB", "MB", "MB");
  std::fflush(stdout);
  int status = 0;
  for (auto& c : cases()) {
    char* args[] = {argv[0], const_cast<char*>(c.name), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, args, environ) != 0) return 1;
    int st = 0;
    waitpid(pid, &st, 0);
    if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) status = 1;
  }
  return status;
}
