#!/usr/bin/env python3
"""Writes the small SVG that derives one picture from another, never drawing it twice.

Kinds (options are key=value words from the manifest):
  shadow   the source's silhouette in the outline colour          opacity=0.35
  thumb    the source scaled into the box                         fit=contain|cover card=RADIUS overlay=FILE.svg
           (or only its part=X,Y,W,H, in the source's design units)    part=X,Y,W,H
  piece    the part of the source inside a path, cut along whole  at=X,Y clip=PATHDATA
           units so that pieces placed at their places rebuild the     grow=UNITS
           source at 1x and 2x; grow widens the cut by whole units
  variant  the source with parts hidden and/or turned             hide=ID,ID rotate=DEG flip=h|v opacity=A

Shadows, thumbs and pieces start from the source's finished PNG (twice the design size),
embedded in the wrapper, so a piece copies its pixels exactly and the cut pieces of a picture
add up to it without a crack. Variants and overlays are nested as vector drawings.
"""
import argparse
import base64
import math
import os
import re
import sys
from xml.sax.saxutils import quoteattr

HEAD = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        'width="{w:g}" height="{h:g}" viewBox="0 0 {w:g} {h:g}">\n')


def size(text):
    w, h = text.split("x")
    return float(w), float(h)


def outline_colour(palette_path):
    with open(palette_path, encoding="utf-8") as f:
        for line in f:
            fields = line.split()
            if len(fields) >= 2 and fields[0] == "outline":
                return fields[1]
    sys.exit(f"{palette_path}: no 'outline' colour")


def embedded_png(path):
    with open(path, "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode("ascii")


def nested_svg(path):
    with open(path, encoding="utf-8") as f:
        return re.sub(r"^\s*<\?xml[^>]*\?>", "", f.read())


def image(href, x, y, w, h, extra=""):
    return (f'<image xlink:href={quoteattr(href)} x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" '
            f'preserveAspectRatio="none"{extra}/>\n')


def shadow(src, src_size, out_size, opts, palette):
    w, h = out_size
    opacity = float(opts.get("opacity", "0.35"))
    return (HEAD.format(w=w, h=h)
            + '<defs><filter id="silhouette" x="0" y="0" width="1" height="1">'
            + f'<feFlood flood-color="{outline_colour(palette)}" flood-opacity="{opacity:g}"/>'
            + '<feComposite in2="SourceAlpha" operator="in"/></filter></defs>\n'
            + image(src, 0, 0, w, h, ' filter="url(#silhouette)"')
            + "</svg>\n")


def fitted(src_size, box, fit):
    sw, sh = src_size
    bx, by, bw, bh = box
    k = (max if fit == "cover" else min)(bw / sw, bh / sh)
    return bx + (bw - sw * k) / 2, by + (bh - sh * k) / 2, sw * k, sh * k


def scaled_part(src, src_size, box, fit, part):
    """The source drawn so that its `part` (x, y, w, h) fills `box` as `fit` says, clipped to it."""
    if part is None:
        return image(src, *fitted(src_size, box, fit))
    px, py, pw, ph = part
    fx, fy, fw, fh = fitted((pw, ph), box, fit)
    sw, sh = src_size
    return (f'<svg x="{fx:g}" y="{fy:g}" width="{fw:g}" height="{fh:g}" '
            f'viewBox="{px:g} {py:g} {pw:g} {ph:g}">' + image(src, 0, 0, sw, sh) + "</svg>\n")


def thumb(src, src_size, out_size, opts, palette):
    w, h = out_size
    fit = opts.get("fit", "contain")
    if fit not in ("contain", "cover"):
        sys.exit(f"thumb: fit must be contain or cover, not {fit}")
    part = None
    if "part" in opts:
        part = tuple(float(v) for v in opts["part"].split(","))
        if len(part) != 4 or part[2] <= 0 or part[3] <= 0:
            sys.exit(f"thumb: part must be X,Y,W,H with W and H above 0, not {opts['part']}")
    body = HEAD.format(w=w, h=h)
    if "card" not in opts:
        body += scaled_part(src, src_size, (0, 0, w, h), fit, part)
    else:
        # A rounded card: white border, the picture inside, plum outline round both.
        r = float(opts["card"])
        border = 10
        ink = outline_colour(palette)
        inner = (border, border, w - 2 * border, h - 2 * border)
        body += (f'<defs><clipPath id="sn-card-window"><rect x="{inner[0]:g}" y="{inner[1]:g}" '
                 f'width="{inner[2]:g}" height="{inner[3]:g}" rx="{r - border / 2:g}"/></clipPath></defs>\n'
                 f'<rect x="2" y="2" width="{w - 4:g}" height="{h - 4:g}" rx="{r:g}" fill="#ffffff" '
                 f'stroke="{ink}" stroke-width="4"/>\n'
                 f'<g clip-path="url(#sn-card-window)">' + scaled_part(src, src_size, inner, fit, part) + "</g>\n"
                 f'<rect x="{inner[0]:g}" y="{inner[1]:g}" width="{inner[2]:g}" height="{inner[3]:g}" '
                 f'rx="{r - border / 2:g}" fill="none" stroke="{ink}" stroke-width="2"/>\n')
    if "overlay" in opts:
        body += nested_svg(opts["overlay"])
    return body + "</svg>\n"


PATH_TOKEN = re.compile(r"[MmLlHhVvCcAaZz]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
ARGS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "A": 7, "Z": 0}


def arc_points(x0, y0, rx, ry, turn, large, sweep, x1, y1, steps=16):
    """Points along an SVG arc (endpoint form), its start left out."""
    if rx == 0 or ry == 0 or (x0, y0) == (x1, y1):
        return [(x1, y1)]
    phi = math.radians(turn)
    cos_p, sin_p = math.cos(phi), math.sin(phi)
    dx, dy = (x0 - x1) / 2, (y0 - y1) / 2
    xp, yp = cos_p * dx + sin_p * dy, -sin_p * dx + cos_p * dy
    rx, ry = abs(rx), abs(ry)
    grow = (xp / rx) ** 2 + (yp / ry) ** 2
    if grow > 1:
        rx, ry = rx * math.sqrt(grow), ry * math.sqrt(grow)
    num = rx * rx * ry * ry - rx * rx * yp * yp - ry * ry * xp * xp
    k = math.sqrt(max(0.0, num / (rx * rx * yp * yp + ry * ry * xp * xp)))
    if large == sweep:
        k = -k
    cxp, cyp = k * rx * yp / ry, -k * ry * xp / rx
    cx = cos_p * cxp - sin_p * cyp + (x0 + x1) / 2
    cy = sin_p * cxp + cos_p * cyp + (y0 + y1) / 2
    start = math.atan2((yp - cyp) / ry, (xp - cxp) / rx)
    end = math.atan2((-yp - cyp) / ry, (-xp - cxp) / rx)
    delta = end - start
    if sweep and delta < 0:
        delta += 2 * math.pi
    elif not sweep and delta > 0:
        delta -= 2 * math.pi
    points = []
    for i in range(1, steps + 1):
        t = start + delta * i / steps
        ex, ey = rx * math.cos(t), ry * math.sin(t)
        points.append((cos_p * ex - sin_p * ey + cx, sin_p * ex + cos_p * ey + cy))
    points[-1] = (x1, y1)
    return points


def outlines(path):
    """The closed polygons of SVG path data (M L H V C A Z, either case), curves as short lines."""
    tokens = PATH_TOKEN.findall(path)
    polygons, current = [], []
    x = y = 0.0
    command, at = None, 0
    while at < len(tokens):
        if tokens[at].isalpha():
            command = tokens[at]
            at += 1
        if command is None:
            sys.exit(f"piece: clip path must start with a command: {path}")
        kind, relative = command.upper(), command.islower()
        count = ARGS[kind]
        if kind == "Z":
            if current:
                polygons.append(current)
                x, y = current[0]
            current = []
            command = None
            continue
        values = [float(v) for v in tokens[at:at + count]]
        if len(values) < count:
            sys.exit(f"piece: clip path ends inside a '{command}': {path}")
        at += count
        ox, oy = (x, y) if relative else (0.0, 0.0)
        if kind == "M":
            if current:
                polygons.append(current)
            x, y = ox + values[0], oy + values[1]
            current = [(x, y)]
            command = "l" if relative else "L"  # further pairs are lines
        elif kind == "L":
            x, y = ox + values[0], oy + values[1]
            current.append((x, y))
        elif kind == "H":
            x = ox + values[0]
            current.append((x, y))
        elif kind == "V":
            y = (y if relative else 0.0) + values[0]
            current.append((x, y))
        elif kind == "C":
            p0 = (x, y)
            c1 = (ox + values[0], oy + values[1])
            c2 = (ox + values[2], oy + values[3])
            p3 = (ox + values[4], oy + values[5])
            for i in range(1, 17):
                t = i / 16
                u = 1 - t
                current.append((u ** 3 * p0[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * p3[0],
                                u ** 3 * p0[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * p3[1]))
            x, y = p3
        elif kind == "A":
            end = (ox + values[5], oy + values[6])
            current += arc_points(x, y, values[0], values[1], values[2], values[3] != 0,
                                  values[4] != 0, *end)
            x, y = end
    if current:
        polygons.append(current)
    return polygons


def cells_inside(polygons, width, height, shift):
    """Per row of whole units, the runs [x0, x1) of units whose centre the path covers (nonzero
    winding); unit (i, j) spans [i, i + 1) x [j, j + 1) less `shift`, and the rows and columns
    cover a box of `width` x `height`. An edge counts from its lower end up to, not including,
    its upper end, and a centre on an edge belongs to the side right of it: two paths that share
    an edge then share no unit, and together leave none out."""
    sx, sy = shift
    width, height = math.ceil(width + sx), math.ceil(height + sy)
    edges = []
    for polygon in polygons:
        for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]):
            if y0 != y1:
                edges.append((x0, y0, x1, y1))
    rows = []
    for j in range(height):
        cy = j + 0.5 - sy
        crossings = []
        for x0, y0, x1, y1 in edges:
            if min(y0, y1) <= cy < max(y0, y1):
                crossings.append((x0 + (cy - y0) * (x1 - x0) / (y1 - y0), 1 if y1 > y0 else -1))
        crossings.sort()
        runs, winding, k = [], 0, 0
        start = None
        for i in range(width):
            cx = i + 0.5 - sx
            while k < len(crossings) and crossings[k][0] <= cx:
                winding += crossings[k][1]
                k += 1
            if winding != 0 and start is None:
                start = i
            elif winding == 0 and start is not None:
                runs.append((start, i))
                start = None
        if start is not None:
            runs.append((start, width))
        rows.append(runs)
    return rows


def grown(rows, units):
    """The runs of `rows` widened by `units` in every direction (a square around each unit)."""
    out = []
    for j in range(len(rows)):
        near = sorted((x0 - units, x1 + units) for k in range(max(0, j - units),
                                                              min(len(rows), j + units + 1))
                      for x0, x1 in rows[k])
        merged = []
        for x0, x1 in near:
            if merged and x0 <= merged[-1][1]:
                merged[-1] = (merged[-1][0], max(merged[-1][1], x1))
            else:
                merged.append((x0, x1))
        out.append(merged)
    return out


def piece(src, src_size, out_size, opts, palette):
    w, h = out_size
    if "at" not in opts or "clip" not in opts:
        sys.exit("piece: needs at=X,Y and clip=PATHDATA")
    x, y = (float(v) for v in opts["at"].split(","))
    sw, sh = src_size
    # The cut follows the source's whole design units: each goes wholly to the piece whose
    # outline covers its centre. Pieces sharing a seam then share no pixel and leave none out,
    # at 2x and, a unit being one pixel there, in their 1x copies too (those with whole-unit
    # corners, whose pixels are the source's own).
    shift = (x - math.floor(x), y - math.floor(y))
    rows = cells_inside(outlines(opts["clip"]), w, h, shift)
    if "grow" in opts:
        # Over what lies below the place at its rim (slots, a silhouette): the whole's own pixels.
        rows = grown(rows, int(opts["grow"]))
    cells = "".join(f"M{x0 - shift[0]:g},{j - shift[1]:g}h{x1 - x0}v1h{x0 - x1}z"
                    for j, runs in enumerate(rows) for x0, x1 in runs)
    return (HEAD.format(w=w, h=h)
            + f'<defs><mask id="cut" maskUnits="userSpaceOnUse" x="0" y="0" width="{w:g}" height="{h:g}">'
            + f'<path d="{cells}" fill="#ffffff" shape-rendering="crispEdges"/></mask></defs>\n'
            + '<g mask="url(#cut)">' + image(src, -x, -y, sw, sh) + "</g>\n</svg>\n")


def variant(src, src_size, out_size, opts, palette):
    w, h = out_size
    sw, sh = src_size
    moves = [f"translate({(w - sw) / 2:g},{(h - sh) / 2:g})"]
    if "rotate" in opts:
        moves.append(f"rotate({float(opts['rotate']):g},{sw / 2:g},{sh / 2:g})")
    flip = opts.get("flip")
    if flip == "h":
        moves.append(f"translate({sw:g},0) scale(-1,1)")
    elif flip == "v":
        moves.append(f"translate(0,{sh:g}) scale(1,-1)")
    elif flip is not None:
        sys.exit(f"variant: flip must be h or v, not {flip}")
    hidden = ",".join("#" + i for i in opts.get("hide", "").split(",") if i)
    style = f"<style>{hidden} {{ display: none; }}</style>\n" if hidden else ""
    opacity = f' opacity="{float(opts["opacity"]):g}"' if "opacity" in opts else ""
    return (HEAD.format(w=w, h=h) + style
            + f'<g transform="{" ".join(moves)}"{opacity}>\n' + nested_svg(src) + "\n</g>\n</svg>\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("kind", choices=["shadow", "thumb", "piece", "variant"])
    parser.add_argument("--source", required=True,
                        help="the source's PNG, or for a variant its SVG")
    parser.add_argument("--source-size", required=True, type=size)
    parser.add_argument("--size", required=True, type=size)
    parser.add_argument("--palette", required=True)
    parser.add_argument("output")
    parser.add_argument("options", nargs="*", help="key=value")
    args = parser.parse_args()

    opts = {}
    for option in args.options:
        key, _, value = option.partition("=")
        opts[key] = value
    make = {"shadow": shadow, "thumb": thumb, "piece": piece, "variant": variant}[args.kind]
    source = args.source if args.kind == "variant" else embedded_png(args.source)
    text = make(source, args.source_size, args.size, opts, args.palette)
    os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
    with open(args.output, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
