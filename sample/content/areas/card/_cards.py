"""What the blood-soul card areas share: the card kinds by name id, and the size of a card cell."""

CELL = 72
# The size of the pictures of the cards' names, which stand below a cell's level.
NAME_SIZE = 12
# The kinds of card beyond those the divination draws, by the number of their name picture. Kinds 19 to 24 have
# plain attributes, the others percentages.
NAMES = {9: "Evasion", 10: "Critical", 11: "Tenacity", 12: "Swiftness", 13: "Leech", 14: "Piercing",
         15: "Thorns", 16: "Fortune", 17: "Wisdom", 18: "Haste", 19: "Might", 20: "Spirit", 21: "Bulwark",
         22: "Vigour", 23: "Focus", 24: "Storm", 25: "Soul Echo", 26: "Star Veil"}
