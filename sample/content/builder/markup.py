"""XML elements from Python values."""
import xml.etree.ElementTree as ET


def text_of(value):
    return str(value).lower() if isinstance(value, bool) else str(value)


def element(tag, *children, **attributes):
    """Children and attributes that are None are left out."""
    node = ET.Element(tag, {key: text_of(value) for key, value in attributes.items() if value is not None})
    node.extend(child for child in children if child is not None)
    return node


def leaf(tag, value):
    node = ET.Element(tag)
    node.text = text_of(value)
    return node


def leaves(**values):
    return [leaf(tag, value) for tag, value in values.items()]


def document(root):
    ET.indent(root)
    return ET.tostring(root, encoding="UTF-8", xml_declaration=True)
