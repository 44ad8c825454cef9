// SPDX-License-Identifier: MIT
// Fuzzes both output operations through a fake kernel whose answers (partial
// writes, EINTR, EAGAIN, interrupted waits) the input chooses, with operands
// of any bytes and length. Whatever the kernel does short of an error, the
// bytes that reach it must be the expected text exactly, once.
#include <fuzzer/FuzzedDataProvider.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/testing/fake_kernel.hpp"
#include "runtime/write_formatted.hpp"
#include "runtime/write_line.hpp"

namespace {

constexpr int kMaxAnswers = 64;

void ScriptKernel(FuzzedDataProvider& input, rt::FakeKernel& kernel) {
  const int writev_answers = input.ConsumeIntegralInRange(0, kMaxAnswers);
  for (int i = 0; i < writev_answers; ++i) {
    switch (input.ConsumeIntegralInRange(0, 2)) {
      case 0:
        kernel.writev_script.push_back(
            rt::FakeKernel::Take(input.ConsumeIntegralInRange(1, 64)));
        break;
      case 1:
        kernel.writev_script.push_back(rt::FakeKernel::Fail(EINTR));
        break;
      default:
        kernel.writev_script.push_back(rt::FakeKernel::Fail(EAGAIN));
        break;
    }
  }
  const int poll_answers = input.ConsumeIntegralInRange(0, kMaxAnswers);
  for (int i = 0; i < poll_answers; ++i) {
    kernel.poll_script.push_back(
        input.ConsumeBool() ? 1 : rt::FakeKernel::Fail(EINTR));
  }
}

// Writes through `kernel` as the input says; returns the text that must
// arrive, formed here independently of the code under test.
std::string Write(FuzzedDataProvider& input, rt::FakeKernel& kernel,
                  rt::WriteResult& result) {
  switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0: {
      const std::string name = input.ConsumeRemainingBytesAsString();
      result = rt::WriteFormatted(kernel, "Hello %s", name);
      return "Hello " + name;
    }
    case 1: {
      const std::string first = input.ConsumeRandomLengthString();
      const std::string second = input.ConsumeRemainingBytesAsString();
      result = rt::WriteFormatted(kernel, "%s|%s\n", first, second);
      return first + "|" + second + "\n";
    }
    default: {
      const auto number = input.ConsumeIntegral<std::int64_t>();
      const auto small = input.ConsumeIntegral<std::int32_t>();
      const std::string text = input.ConsumeRemainingBytesAsString();
      result = rt::WriteLine(kernel, number, text, small);
      return std::to_string(number) + " " + text + " " + std::to_string(small) +
             "\n";
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  FuzzedDataProvider input(data, size);
  rt::FakeKernel kernel;
  ScriptKernel(input, kernel);
  rt::WriteResult result{};
  const std::string expected = Write(input, kernel, result);
  if (kernel.written != expected || result.bytes != expected.size() ||
      result.error != 0 || kernel.last_fd != 1) {
    __builtin_trap();
  }
  return 0;
}
