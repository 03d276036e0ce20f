# Runs qvcal-print as a user would and checks what it prints and how it exits.
# Called with -DPROGRAM=<path to qvcal-print>.

include(${CMAKE_CURRENT_LIST_DIR}/RunCase.cmake)

# Today in brackets, neighbouring days in parentheses, a star after a marked day and after the
# brackets of a marked today or neighbouring day, week numbers.
run_case(0 " 10   1*   2    3    4    5    6    7*" --today 2026-03-10 --month 2026-03 --week-numbers
         --mark-weekends)
run_case(0 "  8    9  [10]  11" --today 2026-03-10 --month 2026-03)
run_case(0 "  9  [10]* 11" --today 2026-03-10 --month 2026-03 --mark 2026-03-10)
run_case(0 " 29   30   31  ( 1) ( 2) ( 3) ( 4)" --today 2026-03-10 --month 2026-03 --columns 1 --next)
run_case(0 " 31  ( 1)*( 2) ( 3)" --today 2026-03-10 --month 2026-03 --columns 1 --next
         --mark 2026-04-01)
run_case(0 "(23) (24) (25) (26) (27) (28)   1" --today 2026-03-10 --month 2026-03 --columns 1 --prev
         --first-weekday mon)
run_case(0 "December 9999" --today 2026-03-10 --month 9999-12 --columns 3 --next)
run_case(0 "usage: qvcal-print" --help)
run_case(0 "[10]* is a marked today, (31)* a marked day of a neighbouring month" --help)

# A row's week number counts seven-day blocks from 1 January of its first day's year to its last
# day: 1 to 7 February 2027 is week 6 (ISO 8601 says 5), and 4 to 10 January 2027 below December
# 2026 is week 2 (ISO: 1).
run_case(0 "  6   1    2    3    4    5    6    7" --today 2026-12-12 --month 2027-02 --columns 1
         --first-weekday mon --week-numbers)
run_case(0 "  2 ( 4) ( 5) ( 6) ( 7) ( 8) ( 9) (10)" --today 2026-12-12 --month 2026-12 --columns 1
         --first-weekday mon --week-numbers --next)

# A first weekday by name in any case, in full or from two letters on, or by number.
foreach(monday mon Monday MONDAY mo Mond 1)
  run_case(0 " Mo   Tu   We   Th   Fr   Sa   Su" --today 2026-03-10 --first-weekday ${monday})
endforeach()
run_case(0 " Th   Fr   Sa   Su   Mo   Tu   We" --today 2026-03-10 --first-weekday thurs)

run_case(2 "unknown option '--colour'" --colour)
run_case(2 "bad value '11' for --columns" --columns 11)
run_case(2 "bad value 'x' for --rows" --rows x)
run_case(2 "bad value '2026-13' for --month" --month 2026-13)
run_case(2 "bad value '2026-02-30' for --today" --today 2026-02-30)
foreach(bad funday m mondays 7)
  run_case(2 "bad value '${bad}' for --first-weekday" --first-weekday ${bad})
endforeach()
run_case(2 "--mark needs a value" --mark)
