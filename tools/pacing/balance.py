#!/usr/bin/env python3
"""Rewrites the costs and incomes of a chapter text so that it lasts a given time and ends on a given income.

It keeps each task's number of levels and the layout of the file. Its model of the player is rough, so check the
result with makeover-pacing.
"""

import argparse
import json
import re
from dataclasses import dataclass, field
from itertools import groupby
from pathlib import Path

FIRST_INCOME = 4
SECONDS_PER_TAP = 0.3


@dataclass
class Task:
    name: str
    needs: list
    milestone: int
    levels: int
    incomes: list = field(default_factory=list)
    costs: list = field(default_factory=list)


def tidy(amount):
    """A whole number of three digits at most, and zeros."""
    return max(1, round(float(f"{amount:.3g}")))


def rising(amounts):
    result = []
    for amount in amounts:
        result.append(max(tidy(amount), result[-1] + 1 if result else 0))
    return result


def set_incomes(tasks, before, growth):
    """Every task starts small, and each finished one multiplies the room's income by `growth`."""
    for rank, task in enumerate(tasks):
        first, last = before * 0.1, before * growth**rank * (growth - 1)
        task.incomes = rising(first * (last / first) ** ((i / (task.levels - 1)) ** 0.8) for i in range(task.levels))


def set_costs(tasks, before, seconds):
    """A level costs some seconds of income: few on a fresh card, more towards its end."""
    for task in tasks:
        ramp = [0.15 + i / task.levels for i in range(task.levels - 1)]
        task.costs = [0] + rising(seconds * share * (before + 1.5 * own) for share, own in zip(ramp, task.incomes))


def play(tasks, before):
    """The seconds that a player takes who always buys the cheapest level."""
    level = {task.name: 1 for task in tasks}
    seconds = 0
    while unfinished := {task.name for task in tasks if level[task.name] < task.levels}:
        unlocked = [task for task in tasks if not unfinished.intersection(task.needs)]
        income = before + sum(task.incomes[level[task.name] - 1] for task in unlocked)
        cheapest = min((task for task in unlocked if task.name in unfinished), key=lambda task: task.costs[level[task.name]])
        seconds += max(SECONDS_PER_TAP, cheapest.costs[level[cheapest.name]] / income)
        level[cheapest.name] += 1
    return seconds


def fit_costs(tasks, before, wanted_seconds):
    low, high = 0.01, 1000
    for _ in range(30):
        middle = (low * high) ** 0.5
        set_costs(tasks, before, middle)
        low, high = (middle, high) if play(tasks, before) < wanted_seconds else (low, middle)


def balance(tasks, minutes, final_income):
    milestones = [list(group) for _, group in groupby(tasks, lambda task: task.milestone)]
    shares = [len(group) * (1.5 + number) for number, group in enumerate(milestones)]  # later ones take longer
    before = FIRST_INCOME
    for number, (group, share) in enumerate(zip(milestones, shares)):
        tasks_left = sum(map(len, milestones[number:]))
        set_incomes(group, before, (final_income / before) ** (1 / tasks_left))
        fit_costs(group, before, minutes * 60 * share / sum(shares))
        before += sum(task.incomes[-1] for task in group)


def written(amount):
    return str(amount) if amount < 1e6 else f"{amount:.3g}".replace("e+0", "e").replace("e+", "e")


def replace_lists(text, key, lists):
    rows = iter(lists)
    return re.sub(rf'"{key}":\s*\[[^\]]*\]', lambda _: f'"{key}": [{", ".join(map(written, next(rows)))}]', text)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("chapter", type=Path)
    parser.add_argument("--minutes", type=float, required=True)
    parser.add_argument("--final-income", type=float, required=True, help="a second")
    options = parser.parse_args()

    text = options.chapter.read_text()
    tasks = [Task(row["Collect"], list(row.get("_Dependency", {})), row["Milestone"], len(row["_Cost"]))
             for row in json.loads(text)["data"].values()]
    balance(tasks, options.minutes, options.final_income)
    text = replace_lists(text, "_Cost", (task.costs for task in tasks))
    options.chapter.write_text(replace_lists(text, "_Income", (task.incomes for task in tasks)))


if __name__ == "__main__":
    main()
