#include "tools/tamlor-forms/fd_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <thread>

namespace tamlor {
namespace {

// Everything written arrives whole and in order, across many buffer fills,
// single characters and pieces larger than the buffer.
TEST(FdOutputBuffer, WritesEverythingInOrder) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::string expected;
  for (int i = 0; i < 20000; ++i) expected += "verb" + std::to_string(i) + "\t0\tforms/\n";
  expected += std::string(200000, 'x');
  std::string got;
  std::thread reader([&] {
    char buf[4096];
    ssize_t n = 0;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) got.append(buf, static_cast<size_t>(n));
  });
  {
    FdOutputBuffer buffer(fds[1]);
    std::ostream out(&buffer);
    out.write(expected.data(), 1000);
    for (size_t i = 1000; i < 5000; ++i) out.put(expected[i]);
    out.write(expected.data() + 5000, static_cast<std::streamsize>(expected.size() - 5000));
    out.flush();
    EXPECT_TRUE(out.good());
  }
  close(fds[1]);
  reader.join();
  close(fds[0]);
  EXPECT_EQ(got.size(), expected.size());
  EXPECT_TRUE(got == expected);
}

// A device that takes nothing makes the stream fail instead of losing the
// output silently.
TEST(FdOutputBuffer, FailedWriteFailsTheStream) {
  const int fd = open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (fd < 0) GTEST_SKIP() << "/dev/full is missing";
  {
    FdOutputBuffer buffer(fd);
    std::ostream out(&buffer);
    out << "hablar\t0\thablo/\n";
    out.flush();
    EXPECT_TRUE(out.fail());
  }
  close(fd);
}

}  // namespace
}  // namespace tamlor
