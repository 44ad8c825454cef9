// SPDX-License-Identifier: MIT
// refusing_calls CALL[,CALL...] PROGRAM [ARGUMENT...]
// Runs PROGRAM under a seccomp filter that makes each named system call
// fail with EPERM, as a sandbox's filter may, and lets every other call
// through. The filter is the build machine's, so PROGRAM must be too.
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

#if defined(__x86_64__) && !defined(__ILP32__)
constexpr unsigned kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__) && defined(__AARCH64EL__)
constexpr unsigned kArchitecture = AUDIT_ARCH_AARCH64;
#else
// cppcheck-suppress preprocessorErrorDirective
#error "refusing_calls knows no audit architecture for this build machine"
#endif

// The calls that may be refused, by name.
const std::map<std::string, long> kCalls = {
    {"rt_sigaction", SYS_rt_sigaction},
    {"rt_sigprocmask", SYS_rt_sigprocmask},
};

// A filter that answers EPERM to each of `numbers` made in this
// architecture's convention, and lets everything else through.
std::vector<sock_filter> Filter(const std::vector<long>& numbers) {
  constexpr unsigned kAllow = SECCOMP_RET_ALLOW;
  constexpr unsigned kRefuse = SECCOMP_RET_ERRNO | EPERM;
  std::vector<sock_filter> filter = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, kAllow),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
  for (const long number : numbers) {
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K,
                              static_cast<unsigned>(number), 0, 1));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, kRefuse));
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, kAllow));
  return filter;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: refusing_calls CALL[,CALL...] PROGRAM [ARGUMENT...]\n",
               stderr);
    return 2;
  }
  std::vector<long> numbers;
  std::istringstream names(argv[1]);
  for (std::string name; std::getline(names, name, ',');) {
    const auto call = kCalls.find(name);
    if (call == kCalls.end()) {
      std::fprintf(stderr, "refusing_calls: unknown call %s\n", name.c_str());
      return 2;
    }
    numbers.push_back(call->second);
  }
  std::vector<sock_filter> filter = Filter(numbers);
  const sock_fprog program{static_cast<unsigned short>(filter.size()),
                           filter.data()};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
    std::perror("refusing_calls: seccomp");
    return 2;
  }
  execv(argv[2], argv + 2);
  std::perror("refusing_calls: execv");
  return 2;
}
