#!/usr/bin/env bash
# Installs the Debian packages that a command of the project needs, when any is missing.
#   bash scripts/setup.sh demo   what scripts/demo.sh builds with: the library and the programs
#   bash scripts/setup.sh test   that, plus what scripts/test.sh needs for tests, benchmarks and
#                                fuzzing (the default)
# The package manager's output goes to out/logs/setup.log.
#
#   qt6-base-dev       the Qt 6 backend (Gui, Widgets), qvcal-render and qvcal-demo
#   qt6-tools-dev      the Qt Designer plugin (Qt's UiPlugin, UiTools and uic)
#   libqt6opengl6-dev  Qt6OpenGL's CMake files, which Qt's Designer and UiTools packages load
#   qt6-declarative-dev, qml6-module-qtquick, qml6-module-qtquick-window,
#   qml6-module-qtqml-workerscript  the Qt Quick item and its QML module, and what a QML scene
#                      of the demo and the example imports
#   qml6-module-qttest the QML test cases of the item (Qt Quick Test)
#   qml6-module-qtquick-controls, qml6-module-qtquick-templates  Qt Quick Controls' MonthGrid,
#                      the reference of the item's drag-step benchmark, which the test command
#                      runs once briefly
#   xvfb               an X server without a screen: the demo's pictures on a machine without a
#                      display, and the widget tests on an X server of their own
#   fonts-dejavu-core  DejaVu Sans, the default face of every control, so that rendered pictures
#                      (and the golden images of the tests) come out the same on every machine
#   fonts-dejavu-extra DejaVu Sans Condensed, which the narrowed week numbers are drawn in; without
#                      it they are squeezed from the normal face, and the pictures differ
#   libgtest-dev, libgmock-dev  GoogleTest
#   libbenchmark-dev   Google Benchmark
#   clang, libclang-rt-14-dev  libFuzzer for the fuzz targets
#   xdotool            real X input for the widget tests
#   libgl1-mesa-dri    OpenGL in software (llvmpipe) under Xvfb, where the Qt Quick item's X test
#                      renders with Qt Quick's threaded render loop
#   libx11-dev, libxfixes-dev  the cursor the X server shows, read back by the widget tests
#   dbus, at-spi2-core  a private session bus, the AT-SPI bus and its registry, which the
#                      accessibility tests start for themselves (scripts/with_atspi.sh)
#   python3-pyatspi    the screen reader of the accessibility tests, for the system's Python
set -euo pipefail
source "$(dirname "$0")/steps.sh"

profile=${1:-test}
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-tools-dev libqt6opengl6-dev fonts-dejavu-core
          fonts-dejavu-extra xvfb qt6-declarative-dev qml6-module-qtquick qml6-module-qtquick-window
          qml6-module-qtqml-workerscript)
case $profile in
  demo) ;;
  test) packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev xdotool
                  libx11-dev libxfixes-dev dbus at-spi2-core python3-pyatspi qml6-module-qttest
                  qml6-module-qtquick-controls qml6-module-qtquick-templates libgl1-mesa-dri) ;;
  *) echo "usage: bash scripts/setup.sh [demo|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "Packages for '$profile': all installed"
  exit 0
fi

# No questions, and no debconf complaint about the missing apt-utils.
as_root=(env DEBIAN_FRONTEND=noninteractive DEBCONF_NOWARNINGS=yes)
[ "$(id -u)" -ne 0 ] && as_root=(sudo "${as_root[@]}")
open_log setup
step "Updating the package lists" "${as_root[@]}" apt-get update
step "Installing ${#missing[@]} packages for '$profile'" \
  "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
echo "Installed: ${missing[*]}"
