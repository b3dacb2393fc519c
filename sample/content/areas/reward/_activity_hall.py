"""Where the activity hall's right-hand side lies, which the limited-time pages cover."""

HALL = (780, 460)
RIGHT = (504, 340)
# In the hall's body, which starts below the window's title line.
RIGHT_AT = (252, 48)
BODY_AT = (12, 56)
