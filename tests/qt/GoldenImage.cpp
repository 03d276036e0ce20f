/*
 * Compares a rendered QImage with a PNG golden pixel by pixel, ignoring alpha, and reports the
 * result as a gtest assertion. MatchesGolden reads QV_UPDATE_GOLDENS, builds the golden's path
 * from QV_GOLDEN_DIR and the name, and hands off to MatchesGoldenFile. That function either writes
 * the image as the new golden or loads the golden and compares the two. Both images pass through
 * Opaque first. On a missing golden, a size mismatch or differing pixels, WriteActual saves the
 * actual image and its message ends the failure text.
 */
#include "GoldenImage.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>
#include <string_view>

namespace qvtest {
namespace {

// Converting both sides to RGB32 lets the loop read every scan line as 32-bit QRgb values,
// whatever format the source had.
QImage Opaque(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// Writes image into dir under the golden's file name; returns where, or why it could not.
std::string WriteActual(const QImage& image, const QString& goldenPath, const QString& dir) {
  QDir().mkpath(dir);
  // Only the golden's file name is kept, so a golden at tests/golden/x.png is written as
  // dir/x.png.
  const QString path = QDir(dir).filePath(QFileInfo(goldenPath).fileName());
  if (!image.save(path, "PNG"))
    return "(could not write the actual image to " + path.toStdString() + ")";
  return "actual image: " + path.toStdString();
}

}  // namespace

::testing::AssertionResult MatchesGoldenFile(const QImage& actual, const QString& goldenPath,
                                             const QString& actualDir, bool update) {
  const QImage image = Opaque(actual);
  if (image.isNull()) return ::testing::AssertionFailure() << "the rendered image is empty";
  if (update) {
    // Update mode skips the comparison entirely and succeeds whenever the save works.
    QDir().mkpath(QFileInfo(goldenPath).absolutePath());
    if (!image.save(goldenPath, "PNG")) {
      return ::testing::AssertionFailure() << "could not write " << goldenPath.toStdString();
    }
    return ::testing::AssertionSuccess() << "wrote " << goldenPath.toStdString();
  }
  const QImage golden(goldenPath);
  if (golden.isNull()) {
    return ::testing::AssertionFailure() << "no golden image " << goldenPath.toStdString()
                                         << " (run with QV_UPDATE_GOLDENS=1 to create it); "
                                         << WriteActual(image, goldenPath, actualDir);
  }
  const QImage expected = Opaque(golden);
  // Checked before the loop, which indexes both images with the actual image's width and height.
  if (expected.size() != image.size()) {
    return ::testing::AssertionFailure()
           << "size " << image.width() << "x" << image.height() << ", golden " << expected.width()
           << "x" << expected.height() << "; " << WriteActual(image, goldenPath, actualDir);
  }
  long long differing = 0;
  int firstX = -1, firstY = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // The mask drops the top byte, so 0xFF996633 and 0x00996633 count as the same pixel.
      if ((a[x] & 0xFFFFFF) == (e[x] & 0xFFFFFF)) continue;
      // Post-increment tests the old count, so only the first differing pixel records its
      // position.
      if (differing++ == 0) {
        firstX = x;
        firstY = y;
      }
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << differing << " pixels differ from " << goldenPath.toStdString() << ", the first at ("
         << firstX << ", " << firstY << "): 0x" << std::hex
         << (image.pixel(firstX, firstY) & 0xFFFFFF) << " instead of 0x"
         << (expected.pixel(firstX, firstY) & 0xFFFFFF) << std::dec << "; "
         << WriteActual(image, goldenPath, actualDir);
}

::testing::AssertionResult MatchesGolden(const QImage& actual, const std::string& name) {
  // Only the exact value 1 turns on update mode; an unset variable or any other value compares.
  const char* update = std::getenv("QV_UPDATE_GOLDENS");
  return MatchesGoldenFile(actual,
                           QDir(QV_GOLDEN_DIR).filePath(QString::fromStdString(name) + ".png"),
                           QV_GOLDEN_ACTUAL_DIR, update && std::string_view(update) == "1");
}

}  // namespace qvtest
