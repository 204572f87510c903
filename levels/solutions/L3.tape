# Room 3, Repeated Mistakes: three selves, two pads set to the same moment (frame 110)
# run: skelvane-tool run --level levels/L3.txt --episode 3 --tape levels/solutions/L3.tape
# skip the opening talk (its title card still shows)
20 -
1 ENTER
10 -
# first self: walk to button 1 by the start and hop onto it; door 1 opens
48 RIGHT
10 RIGHT+UP
6 RIGHT
12 -
# hold the button until frame 720: the second self must be back through door 1, and gone from the left pad, before this self flies over it
613 -
# then fly over the left pad and step into the right pad (the pad nearer the door goes first, so later selves never climb over an earlier one)
50 RIGHT
16 RIGHT+UP
18 RIGHT
10 -
11 UP
11 RIGHT+UP
15 -
# face the viewer, wind the pad up and let go: back to frame 110
50 DOWN
82 -
# second self arrives on the right pad at frame 110: hop out and go through door 1 (the first self holds it)
11 UP
39 RIGHT+UP
59 RIGHT
5 -
# fly up to the shelf beside door 2 and stand on button 2: door 2 opens
18 LEFT
44 UP
16 RIGHT+UP
13 -
# hold door 2 open until frame 420, for the third self
105 -
# then go back through door 1 (still held) and step into the left pad
62 LEFT
11 UP
24 LEFT+UP
18 -
5 LEFT
6 -
11 UP
11 LEFT+UP
15 -
# wind it up and let go: back to frame 110 again
50 DOWN
82 -
# third self arrives on the left pad at frame 110: hop out, wait for the second self to pass, follow it through door 1
34 -
11 UP
39 RIGHT+UP
26 -
25 RIGHT
5 -
# wait in the second bay until the second self is up on its shelf and door 2 opens
80 -
# walk under the shelf, through door 2, onto the exit; face it and leave
65 RIGHT
5 -
2 UP
3 -
2 UP
200 -
