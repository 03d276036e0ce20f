# Runs qvcal-render as a user would and checks its exit codes, messages and pictures.
# Called with -DPROGRAM=<path to qvcal-render> -DOUT=<scratch directory>.

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

include(${CMAKE_CURRENT_LIST_DIR}/../RunCase.cmake)

# Width and height of a PNG file, from its header.
function(png_size file width_var height_var)
  file(READ ${file} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 w)
  string(SUBSTRING "${header}" 8 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  set(${width_var} ${w} PARENT_SCOPE)
  set(${height_var} ${h} PARENT_SCOPE)
endfunction()

function(expect_size file expected_width expected_height)
  png_size(${file} w h)
  if(NOT w EQUAL expected_width OR NOT h EQUAL expected_height)
    message(FATAL_ERROR "${file}: ${w}x${h}, expected ${expected_width}x${expected_height}")
  endif()
endfunction()

# One panel of the default sizes is 132 x 131 pixels; the path is printed.
run_case(0 "${OUT}/one.png" --today 2026-03-10 --month 2026-03 --columns 1 -o ${OUT}/one.png)
expect_size(${OUT}/one.png 132 131)
run_case(0 "${OUT}/grid.png" --today 2026-03-10 --columns 3 --rows 2 --week-numbers --prev --next
         --select 2026-03-16:2026-03-20 --mark 2026-03-14 --dividers --3d --flat-border
         --today-color "#00aa00" --selection-color "#FFCC00" --no-lines -o ${OUT}/grid.png)
expect_size(${OUT}/grid.png 396 262)
run_case(0 "${OUT}/multi.png" --today 2026-03-10 --columns 2 --multi --select 2026-03-03
         --select 2026-03-20:2026-03-22 --custom-draw -o ${OUT}/multi.png)
expect_size(${OUT}/multi.png 264 131)
# The cells grow to the client size asked for, and the control keeps whole cells: 2 x 251 wide
# (7 cells of 33 and 2 borders of 10), 1 x 203 high (6 cells of 28, 16 + 16 + 3 of bands). The
# user is told.
run_case(0 "the picture is 502x203, not 505x205: the control sizes itself to whole day cells (33x28"
         --today 2026-03-10 --columns 2 --size 505x205 -o ${OUT}/sized.png)
expect_size(${OUT}/sized.png 502 203)
# Too small for any cell: the margins and bands are what is left.
run_case(0 "the picture is 40x47, not 50x50" --today 2026-03-10 --columns 2 --size 50x50
         -o ${OUT}/small.png)
expect_size(${OUT}/small.png 40 47)

# The extension names the format, in any case: the file starts with that format's signature.
foreach(format "png;89504e47" "jpg;ffd8ff" "JPEG;ffd8ff" "bmp;424d")
  list(GET format 0 extension)
  list(GET format 1 signature)
  run_case(0 "${OUT}/format.${extension}" --today 2026-03-10 -o ${OUT}/format.${extension})
  string(LENGTH ${signature} length)
  math(EXPR length "${length} / 2")
  file(READ ${OUT}/format.${extension} head LIMIT ${length} HEX)
  if(NOT head STREQUAL signature)
    message(FATAL_ERROR "format.${extension} starts with ${head}, expected ${signature}")
  endif()
endforeach()
# A wider margin makes room for the week numbers: 7 x 16 + 2 x 16.
run_case(0 "${OUT}/wide.png" --today 2026-03-10 --columns 1 --border-width 16 --week-numbers
         -o ${OUT}/wide.png)
expect_size(${OUT}/wide.png 144 131)
run_case(0 "usage: qvcal-render" --help)

run_case(2 "unknown option '--colour'" --colour -o ${OUT}/x.png)
run_case(2 "no output file" --columns 2)
run_case(2 "-o needs a value" -o)
run_case(2 "bad value '2026-02-30' for --select" --select 2026-02-30 -o ${OUT}/x.png)
run_case(2 "bad value '2026-03-01:x' for --select" --select 2026-03-01:x -o ${OUT}/x.png)
run_case(2 "bad value 'red' for --today-color" --today-color red -o ${OUT}/x.png)
run_case(2 "bad value '#12345' for --selection-color" --selection-color "#12345" -o ${OUT}/x.png)
run_case(2 "bad value '0x10' for --size" --size 0x10 -o ${OUT}/x.png)
run_case(2 "bad value '11' for --columns" --columns 11 -o ${OUT}/x.png)
run_case(2 "bad value '-1' for --border-width" --border-width -1 -o ${OUT}/x.png)
run_case(1 "cannot write '${OUT}/missing/x.png'" -o ${OUT}/missing/x.png)
run_case(2 "'${OUT}/noext' has no extension to name the picture's format; the extensions Qt can write are"
         -o ${OUT}/noext)
run_case(2 "cannot write .foo pictures" -o ${OUT}/x.foo)

