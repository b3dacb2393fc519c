"""What the packaged assets say about this build: the game's own accounts, and no channel SDK."""
from builder.markup import document, element, leaf


def build(content):
    content.file("res://gs.xml", document(element(
        "gs", leaf("channel_id", 0), leaf("channel_name", "sample"),
        element("append_2", leaf("show_ver", "1.0.0")),
        element("append_3", leaf("appid", 7)),
        element("append_4", leaf("sourcetype", 1)),
        element("append_5", leaf("logintype", 0)))))
    content.file("res://rev.txt", "Last Changed Rev: 100\n")
    # Where the servers are, and their key, is added when the stand-in servers start.
    content.ini("res://system.ini", {"Switch": {"NewPlayerHelper": 1}})
