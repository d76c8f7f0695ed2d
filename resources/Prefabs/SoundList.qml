import Quellmoor

// The clips come from tools/sounds, all equally loud; the mix is made here.
SoundManager {
    Sound { name: "bg_2"; volume: 0.3; loop: true }
    Sound { name: "click"; volume: 0.4 }
    Sound { name: "alert"; volume: 0.6 }
    Sound { name: "enter"; volume: 0.5 }
    Sound { name: "take_seat"; volume: 0.6 }
    Sound { name: "turn"; volume: 0.3 }
    Sound { name: "timer_tick"; volume: 0.5 }
    Sound { name: "shuffle"; volume: 0.5 }
    Sound { name: "deal"; volume: 0.5 }
    Sound { name: "deal_collect"; volume: 0.5 }
    Sound { name: "check"; volume: 0.8 }
    Sound { name: "fold"; volume: 0.5 }
    Sound { name: "bet"; volume: 0.6 }
    Sound { name: "raise"; volume: 0.7 }
    Sound { name: "allin"; volume: 0.8 }
    Sound { name: "coins_slider"; volume: 0.3 }
    Sound { name: "winner"; volume: 0.7 }
    Sound { name: "game_winner"; volume: 0.7 }
    Sound { name: "dice_shake"; volume: 0.6 }
    Sound { name: "dice_roll"; volume: 0.7 }
    Sound { name: "shake_gift"; volume: 0.5 }
    Sound { name: "gift_1"; volume: 0.6 }
    Sound { name: "gift_2"; volume: 0.7 }
    Sound { name: "level_up_big"; volume: 0.8 }
    Sound { name: "spin"; volume: 0.45 }
    Sound { name: "spin_complete"; volume: 0.6 }
    Sound { name: "spin_collect"; volume: 0.6 }
    Sound { name: "spinnwin_end"; volume: 0.7 }
}
