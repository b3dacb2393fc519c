"""Particle effect definitions."""
import math
from dataclasses import dataclass

from .markup import document, element, leaves


def fields(**values):
    """The editor writes every "_" of a field's name twice."""
    return leaves(**{name.replace("_", "__"): value for name, value in values.items()})


def classed(tag, class_name, **values):
    return element(tag, *fields(**values), **{"class": class_name})


@dataclass
class Layer:
    """One emitter. It shows tile `tile` of the sprite `sprite` in the effect resource `project`. Times are
    in frames, angles in degrees, and a pair is the value at birth and at death."""
    project: str
    sprite: str
    tile: int = 0
    age: tuple = (20, 30)
    burst: int = 1
    every: int = 2
    capacity: int = 30
    continued: bool = True
    additive: bool = True
    radius: float = 4
    angle: float = -90
    spread: float = 30
    speed: float = 1
    gravity: float = 0
    alpha: tuple = (1, 0)
    size: tuple = (1, 0.5)

    def _time_node(self, tag, position):
        size = self.size[position]
        return element(tag, *fields(
            position=position, alpha=self.alpha[position], enable_alpha=True, color=-1, enable_color=False,
            scale_x=size, scale_y=size, enable_size=True, spin=0, enable_spin=False, scale_end_x=1,
            scale_end_y=1, end_size=False, spin_end=0, end_spin=False))

    def xml(self):
        return element(
            "layer",
            *fields(alias=self.sprite, particle_min_age=self.age[0], particle_max_age=self.age[1],
                    particles_per_frame=self.burst, particles_capacity=self.capacity,
                    particles_continued=self.continued, is_local_coordinate=True,
                    particles_delay_frame=self.every, origin_x=0, origin_y=0, origin_rotation_angle=0,
                    origin_scale_x=1, origin_scale_y=1, spawn_orgin_angle=False,
                    spawn_angle=round(math.radians(self.angle), 4),
                    spawn_angle_range=round(math.radians(self.spread), 4), spawn_velocity=self.speed,
                    spawn_velocity_range=self.speed / 4, spawn_acc=0, spawn_acc_range=0, spawn_damp=1,
                    spawn_damp_range=0),
            classed("appearance", "com.cell.rpg.particle.ParticleAppearanceType$DisplayNodeImage",
                    cpj_project_name=self.project, cpj_sprite_name=self.sprite, cpj_image_id=self.tile,
                    blend="SCREEN" if self.additive else "NORMAL", res_type="EFFECT"),
            classed("origin__shape", "com.g2d.display.particle.OriginShape$Ring", radius1=0, radius2=self.radius),
            element("timeline", self._time_node("start", 0), element("nodes"), self._time_node("end", 1)),
            element("affects", element("com.g2d.display.particle.affects.Gravity", *fields(x=0, y=self.gravity))))


class Effect:
    """On a map it is drawn while the view comes within `reach` pixels of it."""

    def __init__(self, name, *layers, reach=100):
        self.name, self.layers, self.reach = name, layers, reach

    def xml(self, number):
        layers = element("layers", *(layer.xml() for layer in self.layers))
        box = element("bounding__box",
                      *fields(x=-self.reach, y=-self.reach, width=2 * self.reach, height=2 * self.reach))
        return document(element("object-stream", element(
            "com.cell.rpg.template.TEffect", *fields(id=number, name=self.name), element("particles", box, layers))))
