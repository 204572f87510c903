# stand still, then hold the propeller
30 -
80 UP
