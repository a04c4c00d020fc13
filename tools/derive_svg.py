#!/usr/bin/env python3
"""Writes the small SVG that derives one picture from another, never drawing it twice.

Kinds (options are key=value words from the manifest):
  shadow   the source's silhouette in the outline colour          opacity=0.35
  thumb    the source scaled into the box                         fit=contain|cover card=RADIUS overlay=FILE.svg
           (or only its part=X,Y,W,H, in the source's design units)    part=X,Y,W,H
  piece    the part of the source inside a path, cut so that      at=X,Y clip=PATHDATA
           pieces placed at their places rebuild the source
  variant  the source with parts hidden and/or turned             hide=ID,ID rotate=DEG flip=h|v opacity=A

Shadows, thumbs and pieces start from the source's finished PNG (twice the design size),
embedded in the wrapper, so a piece copies its pixels exactly and the cut pieces of a picture
add up to it without a crack. Variants and overlays are nested as vector drawings.
"""
import argparse
import base64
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


def piece(src, src_size, out_size, opts, palette):
    w, h = out_size
    if "at" not in opts or "clip" not in opts:
        sys.exit("piece: needs at=X,Y and clip=PATHDATA")
    x, y = (float(v) for v in opts["at"].split(","))
    sw, sh = src_size
    # The cut is hard-edged (coverage thresholded at one half) so that neighbouring pieces
    # share every pixel of their seam exactly once and put back together show no crack.
    return (HEAD.format(w=w, h=h)
            + f'<defs><filter id="hard" filterUnits="userSpaceOnUse" x="0" y="0" width="{w:g}" height="{h:g}">'
            + '<feComponentTransfer><feFuncA type="discrete" tableValues="0 1"/></feComponentTransfer></filter>\n'
            + f'<mask id="cut" maskUnits="userSpaceOnUse" x="0" y="0" width="{w:g}" height="{h:g}">'
            + f'<path d={quoteattr(opts["clip"])} fill="#ffffff" filter="url(#hard)"/></mask></defs>\n'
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
