"""The tabs that the three VIP pages share."""
from builder.layout import row, toggle


def tabs(selected):
    return row(toggle("vip", "Level", selected == "vip", w=96), toggle("tq", "Privileges", selected == "tq", w=110),
               toggle("yueka", "Monthly cards", selected == "yueka", w=140), gap=4)
